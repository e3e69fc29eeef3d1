#pragma once

#include <array>
#include <vector>

#include <glm/mat2x2.hpp>

#include "desktop/render/gl.h"
#include "engine/ui/rect.h"

namespace desktop {

/// Collects a frame's textured triangles, to be drawn in few calls.
class UiBatch {
 public:
  /// Takes the pixels in which shapes are given to those of the viewport.
  struct Pose {
    glm::mat2 axes{1};
    engine::Vec2 origin;
  };

  Pose pose;

  UiBatch();

  void SetColor(engine::Color color);
  void AddQuad(const engine::Area& area, const engine::Area& texels);
  /// The points are fractions of `area` and of `texels`.
  void AddTriangle(const engine::Area& area, const engine::Area& texels, std::array<engine::Vec2, 3> points);

  void Clear() { vertices.clear(); }
  int size() const { return static_cast<int>(vertices.size()); }

  void Upload() const;
  /// Draws the vertices from `first` up to `end` with the bound texture.
  void Draw(int first, int end, PixelRect viewport, DrawStats& stats) const;

 private:
  struct Vertex {
    engine::Vec2 position;
    engine::Vec2 texel;
    std::array<std::uint8_t, 4> color;
  };

  GlProgram program{"ui"};
  GlBuffer buffer;
  GlVertexArray layout;
  std::vector<Vertex> vertices;
  std::array<std::uint8_t, 4> premultiplied{};
};

/// A picture of the atlas, the right way up.
inline engine::Area TexelsOf(PixelRect rect) {
  return {engine::Vec2(rect.x, rect.y + rect.height), engine::Vec2(rect.width, -rect.height)};
}

}  // namespace desktop
