layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;

// Three rows of a matrix for each joint.
#ifdef JOINTED
layout(location = 3) in uint joint;
uniform vec4 poses[72];
#else
const uint joint = 0u;
uniform vec4 poses[3];
#endif

uniform vec4 tint;
uniform vec4 style;    // x: saturation, y: glow, z: 1 in X-rays, w: the texture's repeats per metre
uniform vec2 offset;   // Of the texture; for an outline, its reach in clip space.

#ifndef FLAT
// Lighting is worked out here: without a GPU, that is much cheaper than doing it for every pixel.
out vec4 shaded;    // The colour in shadow.
out vec4 sunlight;  // What the sun adds; a: how deep in the haze.
#endif
#ifdef SHADOWED
out vec3 shadowPoint;
#endif
#ifdef TEXTURED
out vec2 uv;
#endif
#ifdef CUT
out float height;
#endif

void main() {
  int row = int(joint) * 3;
  mat3x4 pose = mat3x4(poses[row], poses[row + 1], poses[row + 2]);
  vec3 world = vec4(position, 1.0) * pose;
  vec3 normal = normalize(vec4(normalAndGlow.xyz, 0.0) * pose);

#ifdef CASTER
  gl_Position = worldToShadow * vec4(world, 1.0);
#else
  gl_Position = worldToClip * vec4(world, 1.0);
#endif

#ifdef OUTLINE
  vec2 outwards = vec2(dot(normal, normalize(screenRight.xyz)), dot(normal, normalize(screenUp.xyz)));
  gl_Position.xy += outwards / max(length(outwards), 0.5) * offset * gl_Position.w;
#endif

#ifndef FLAT
  vec3 paint = mix(vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), color.rgb, style.x) * tint.rgb;
  float lit = 1.0 - max(normalAndGlow.w, style.y);
  vec3 toEye = normalize(eye.xyz - world);
  float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
  float highlight = ambientAbove.a * smoothstep(0.88, 1.0, dot(normal, normalize(toEye + toSun.xyz)));
  // Level ground is always seen at a graze, and would be washed out.
  float rim = sun.a * grazing * grazing * grazing * (1.0 - normal.y * normal.y);
  vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, normal.y * 0.5 + 0.5);
  shaded = vec4(mix(paint, paint * ambient + rim, lit), color.a * min(tint.a, 1.0));
  sunlight.rgb = (paint * sun.rgb * smoothstep(-0.05, 0.75, dot(normal, toSun.xyz)) + highlight) * lit;
  sunlight.a = (gl_Position.w * haze.x + haze.y) * lit;
  gl_Position.z += haze.z * style.z;
#endif
#ifdef SHADOWED
  shadowPoint = (worldToShadow * vec4(world + normal * toSun.w, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef TEXTURED
  uv = (abs(normalAndGlow.y) > 0.7 ? position.xz : position.xy) * vec2(style.w, -style.w) + offset;
#endif
#ifdef CUT
  height = position.y;
#endif
}
