// Shared by the world's shaders. Mirrors FrameUniforms in frame_uniforms.h.
layout(std140) uniform Frame {
  mat4 worldToClip;
  mat4 worldToShadow;
  vec4 eye;
  vec4 toSun;  // w: how far a surface steps outwards before it looks for shadow
  vec4 sun;    // a: the rim's strength
  vec4 ambientAbove;  // a: the gloss
  vec4 ambientBelow;
  vec4 zenith;
  vec4 horizon;  // a: the most haze
  vec4 haze;     // depth * x + y runs from 0 to 1 through it; z: how far X-rays move clip depth
  vec4 screenRight;  // From the middle of the picture to its edges, one metre ahead.
  vec4 screenUp;
  vec4 screenForward;
};
