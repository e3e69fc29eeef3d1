in vec3 direction;
out vec4 pixel;

void main() {
  pixel = vec4(mix(horizon.rgb, zenith.rgb, smoothstep(-0.02, 0.48, normalize(direction).y)), 1.0);
}
