#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// Laid out as the GPU reads it.
struct Vertex {
  Vec3 position;
  std::array<std::int8_t, 3> normal{};
  std::int8_t glow = 0;  ///< 127 is unlit.
  std::array<std::uint8_t, 4> color{};
  std::uint32_t joint = 0;

  Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 127.0f; }
  void SetNormal(Vec3 direction);
};

/// Triangles that run clockwise as seen from outside.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;

  bool empty() const { return indices.empty(); }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  /// Adds a vertex, grows the bounds and returns its index.
  std::uint32_t Add(const Vertex& vertex);

  /// Adds a moved copy of `other`.
  void Append(const Mesh& other, const Mat4& pose);
};

std::array<std::uint8_t, 4> ColorBytes(Color color);

Bounds Union(const Bounds& a, const Bounds& b);

/// The box around `bounds` once it has been moved by `pose`.
Bounds Transformed(const Bounds& bounds, const Mat4& pose);

}  // namespace engine
