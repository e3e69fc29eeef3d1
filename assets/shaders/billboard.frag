in vec2 uv;
in vec4 tint;
uniform sampler2D shapes;
out vec4 pixel;

void main() { pixel = texture(shapes, uv) * tint; }
