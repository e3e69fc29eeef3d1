/*
 * Builds indexed triangle meshes with packed normals and colours. Vertices go in through Add,
 * which keeps the bounds around them; Append uses it too, then shifts the copied indices past the
 * vertices already there.
 */
#include "engine/graphics/mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

void Vertex::SetNormal(Vec3 direction) {
  const float length = glm::length(direction);
  const Vec3 scaled = length > 0 ? direction * (127 / length) : kZero;
  for (int axis = 0; axis < 3; ++axis) normal[axis] = static_cast<std::int8_t>(scaled[axis]);
}

std::uint32_t Mesh::Add(const Vertex& vertex) {
  const Bounds point{vertex.position, vertex.position};
  // The first vertex sets the box alone, so the default one never counts.
  bounds = vertices.empty() ? point : Union(bounds, point);
  vertices.push_back(vertex);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::Append(const Mesh& other, const Mat4& pose) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  // Keeps normals at right angles to their faces under uneven scale.
  const glm::mat3 normalPose = glm::inverseTranspose(glm::mat3(pose));
  for (Vertex vertex : other.vertices) {
    vertex.position = pose * Vec4(vertex.position, 1);
    vertex.SetNormal(normalPose * vertex.Normal());
    Add(vertex);
  }
  const bool mirrored = glm::determinant(glm::mat3(pose)) < 0;
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
  // A mirrored pose turns triangles inside out; reversed, 0 1 2 3 4 5 becomes 5 4 3 2 1 0, which
  // flips the direction of each.
  if (mirrored) std::reverse(indices.end() - std::ssize(other.indices), indices.end());
}

std::array<std::uint8_t, 4> ColorBytes(Color color) {
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bounds Union(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Sums how far each half side reaches along the world's axes. A unit cube turned 45 degrees about
// y reaches 0.707 along x and z, and 0.5 along y.
Bounds Transformed(const Bounds& bounds, const Mat4& pose) {
  const Vec3 center = pose * Vec4(bounds.Center(), 1);
  const Vec3 half = bounds.Size() * 0.5f;
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(pose[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace engine
