/*
 * Joins the placed models into one mesh per kind and cuts each joined mesh into pieces of bounded
 * size. BakeModels does the gathering, Splitter halves the triangles by their centres until a
 * piece is small enough, and pieces at the same position in their lists share a chunk. Halos have
 * no triangles to be cut by, so they all go into the first chunk, which is made for them if there
 * is none.
 */
#include "engine/graphics/model.h"

namespace engine {
namespace {

constexpr size_t kChunkTriangles = 4000;
constexpr std::uint32_t kUnused = ~0u;

struct Triangle {
  Vec3 center;
  std::uint32_t firstIndex = 0;
};

/// Cuts a mesh in two along its longer level side, again and again, until the pieces are small.
class Splitter {
 public:
  explicit Splitter(const Mesh& whole) : whole(whole) {
    std::vector<Triangle> triangles;
    for (std::uint32_t i = 0; i < whole.indices.size(); i += 3) {
      Vec3 sum;
      for (int corner = 0; corner < 3; ++corner) sum += whole.vertices[whole.indices[i + corner]].position;
      triangles.push_back({sum / 3.0f, i});
    }
    if (!triangles.empty()) Split(triangles);
  }

  std::vector<Mesh> pieces;

 private:
  void Split(std::span<Triangle> triangles) {
    if (triangles.size() <= kChunkTriangles) return pieces.push_back(Extract(triangles));
    Bounds spread{triangles[0].center, triangles[0].center};
    for (const Triangle& triangle : triangles) spread = Union(spread, {triangle.center, triangle.center});
    const int axis = spread.Size().x > spread.Size().z ? 0 : 2;
    const size_t half = triangles.size() / 2;
    // Halving by count ends the recursion even when all centres coincide: 10000 triangles become
    // two lots of 5000, then four of 2500.
    std::ranges::nth_element(triangles, triangles.begin() + half, {},
                             [axis](const Triangle& triangle) { return triangle.center[axis]; });
    Split(triangles.first(half));
    Split(triangles.subspan(half));
  }

  Mesh Extract(std::span<Triangle> triangles) const {
    std::ranges::sort(triangles, {}, &Triangle::firstIndex);
    // Maps a vertex of the whole to its place in this piece, so that triangles sharing a vertex
    // still do. A vertex on the cut ends up in both pieces.
    std::vector<std::uint32_t> moved(whole.vertices.size(), kUnused);
    Mesh piece;
    for (const Triangle& triangle : triangles) {
      for (const std::uint32_t index : std::span(whole.indices).subspan(triangle.firstIndex, 3)) {
        if (moved[index] == kUnused) moved[index] = piece.Add(whole.vertices[index]);
        piece.indices.push_back(moved[index]);
      }
    }
    // A chunk has just the default root joint, so joint numbers from the source models could point
    // past the end of its list.
    for (Vertex& vertex : piece.vertices) vertex.joint = 0;
    return piece;
  }

  const Mesh& whole;
};

}  // namespace

std::vector<SharedModel> BakeModels(std::span<const PlacedModel> placed) {
  std::vector<Model> chunks;
  for (Mesh Model::*kind : {&Model::solid, &Model::translucent, &Model::shadow}) {
    Mesh whole;
    for (const auto& [model, pose] : placed) whole.Append(*model.*kind, pose);
    std::vector<Mesh> pieces = Splitter(whole).pieces;
    // A chunk may lack a kind: three solid pieces and one shadow piece make three chunks, and the
    // first alone has a shadow.
    chunks.resize(std::max(chunks.size(), pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i) chunks[i].*kind = std::move(pieces[i]);
  }
  for (const auto& [model, pose] : placed) {
    for (const Halo& halo : model->halos) {
      if (chunks.empty()) chunks.emplace_back();
      chunks[0].halos.push_back(
          {pose * Vec4(halo.position, 1), halo.radius * glm::length(pose[0]), halo.color});
    }
  }
  std::vector<SharedModel> shared;
  for (Model& chunk : chunks) {
    chunk.isBaked = true;
    shared.push_back(std::make_shared<const Model>(std::move(chunk)));
  }
  return shared;
}

}  // namespace engine
