out vec3 direction;

// One triangle that covers the picture, at the far plane.
void main() {
  vec2 corner = vec2(gl_VertexID / 2, gl_VertexID % 2) * 4.0 - 1.0;
  direction = screenForward.xyz + screenRight.xyz * corner.x + screenUp.xyz * corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}
