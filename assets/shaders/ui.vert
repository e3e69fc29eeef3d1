layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;

uniform vec2 viewportSize;
uniform sampler2D atlas;

out vec2 uv;
out vec4 tint;

void main() {
  uv = texel / vec2(textureSize(atlas, 0));
  tint = color;
  gl_Position = vec4(pixel / viewportSize * 2.0 - 1.0, 0.0, 1.0);
}
