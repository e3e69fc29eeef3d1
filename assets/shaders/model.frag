#ifdef OUTLINE
uniform vec4 tint;
#endif
#ifndef FLAT
in vec4 shaded;
in vec4 sunlight;
#endif
#ifdef SHADOWED
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
#endif
#ifdef TEXTURED
in vec2 uv;
uniform sampler2D baseMap;
#endif
#ifdef CUT
in float height;
uniform vec3 cut;  // x: its height, y: 1 keeps what is below and -1 what is above, z: the seam's width

const vec3 kSeam = vec3(1.0, 0.93, 0.55);
const vec3 kSilhouette = vec3(0.13, 0.15, 0.27);
#endif

#ifndef CASTER
out vec4 pixel;
#endif

void main() {
#if defined(OUTLINE)
  pixel = tint;
#elif !defined(CASTER)
  float sunny = 1.0;
#ifdef SHADOWED
  sunny = texture(shadowMap, shadowPoint);
#endif
  pixel = vec4(shaded.rgb + sunlight.rgb * sunny, shaded.a);
#ifdef TEXTURED
  vec4 pattern = texture(baseMap, uv);
  pixel = vec4(pixel.rgb * pixel.a, pixel.a) * (1.0 - pattern.a) + pattern;
  pixel.rgb /= max(pixel.a, 0.001);
#endif
#ifdef CUT
  float inside = (cut.x - height) * cut.y;
  if (inside < 0.0) discard;
  if (cut.y < 0.0) pixel.rgb = kSilhouette * (0.65 + 0.9 * dot(pixel.rgb, vec3(0.33)));
  else if (inside < cut.z) pixel.rgb = kSeam;
#endif
  pixel.rgb = mix(pixel.rgb, horizon.rgb, clamp(sunlight.a, 0.0, 1.0) * horizon.a) * pixel.a;
#endif
}
