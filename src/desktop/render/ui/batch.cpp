/*
 * Gathers triangles on the CPU and draws ranges of them. Pose and colour are baked into each
 * vertex as it is added, so both must be set before the shapes they concern. Upload has to follow
 * the last addition and precede Draw, which reads only the GPU's copy.
 */
#include "desktop/render/ui/batch.h"

#include <cstddef>

namespace desktop {

using namespace engine;

UiBatch::UiBatch() {
  glBindVertexArray(layout.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
  SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texel));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  glBindVertexArray(0);
}

void UiBatch::SetColor(Color color) {
  const auto byte = [&](float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * Clamp01(color.a) * 255));
  };
  // Alpha is already multiplied into the colour: white at alpha 0.5 gives 128 in all four bytes,
  // since 127.5 rounds up.
  premultiplied = {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void UiBatch::AddQuad(const Area& area, const Area& texels) {
  if (area.size.x <= 0 || area.size.y <= 0) return;
  AddTriangle(area, texels, {{{0, 0}, {1, 0}, {1, 1}}});
  AddTriangle(area, texels, {{{0, 0}, {1, 1}, {0, 1}}});
}

void UiBatch::AddTriangle(const Area& area, const Area& texels, std::array<Vec2, 3> points) {
  for (const Vec2& point : points) {
    vertices.push_back({pose.origin + pose.axes * area.At(point), texels.At(point), premultiplied});
  }
}

void UiBatch::Upload() const {
  glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
}

void UiBatch::Draw(int first, int end, PixelRect viewport, DrawStats& stats) const {
  if (first == end) return;
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_BLEND);
  // The source factor is one because the colours already carry their alpha; GL_SRC_ALPHA would
  // apply it twice.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program.Use();
  program.Set("viewportSize", Vec2(viewport.width, viewport.height));
  glBindVertexArray(layout.id());
  glDrawArrays(GL_TRIANGLES, first, end - first);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  stats.Count((end - first) / 3);
}

}  // namespace desktop
