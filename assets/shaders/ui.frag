uniform sampler2D atlas;

in vec2 uv;
in vec4 tint;

out vec4 fragment;

void main() { fragment = texture(atlas, uv) * tint; }
