/*
 * Builds camera-facing pictures as triangles in world space, for one eye pose at a time. Reset
 * must come first, since it sets the eye and facing that placement depends on and drops the
 * earlier triangles. Particles and halos turn fully towards the camera, ribbons only about their
 * own length, and both end as quads with premultiplied colours.
 */
#include "engine/graphics/billboards.h"

#include "engine/graphics/mesh.h"

namespace engine {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kCell{1.0f / kColumns, 0.5f};
/// So that neither a lamp nor the wall behind it cuts its halo.
constexpr float kHaloLead = 0.7f;

Color Premultiplied(Color color) { return color.WithAlpha(1) * Clamp01(color.a); }

// Flame is 5, so it sits in column 1 of row 1 and its corner is (0.25, 0.5).
Vec2 CellCorner(ParticleShape shape) {
  const int index = static_cast<int>(shape);
  return Vec2(index % kColumns, index / kColumns) * kCell;
}

}  // namespace

void Billboards::Reset(Vec3 eyePosition, Quat eyeRotation) {
  eye = eyePosition;
  facing = eyeRotation;
  triangles.clear();
}

void Billboards::Add(ParticleShape shape, Vec3 center, Vec2 size, float degrees, Color color, float lead) {
  AddFacing(shape, center, size, degrees, Premultiplied(color), lead);
}

void Billboards::AddHalo(Vec3 center, float radius, Color color) {
  // With colour but no alpha, a premultiplied blend adds light and hides nothing.
  AddFacing(ParticleShape::Glow, center, Vec2(2 * radius), 0, Premultiplied(color).WithAlpha(0),
            radius * kHaloLead);
}

void Billboards::AddFacing(ParticleShape shape, Vec3 center, Vec2 size, float degrees, Color premultiplied,
                           float lead) {
  const float depth = glm::dot(center - eye, facing * kForward);
  // Otherwise the lead would take it to the eye or past it.
  if (depth <= lead) return;
  // Nearer and smaller by the same share, it looks just as it did.
  const float share = 1 - lead / depth;
  // At depth 10 with a lead of 2 the share is 0.8: it moves to depth 8 at 80% of its size.
  center = Lerp(eye, center, share);
  size *= share;
  const Quat turn = facing * glm::angleAxis(glm::radians(degrees), kForward);
  const Vec3 right = turn * kRight * (size.x / 2), up = turn * kUp * (size.y / 2);
  AddQuad({center - right + up, center + right + up, center + right - up, center - right - up},
          CellCorner(shape), CellCorner(shape) + kCell, premultiplied);
}

void Billboards::AddRibbon(std::span<const Vec3> points, float startWidth, float endWidth, Color color) {
  // With no points this wraps round, but the loop below then never runs.
  const size_t last = points.size() - 1;
  const auto side = [&](size_t i) {
    // Takes the direction from both neighbours, or from the one there is at an end. Segments that
    // meet share the same side, which leaves no gap.
    const Vec3 along = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
    const float width =
        Lerp(startWidth, endWidth,
             Distance(points[0], points[i]) / std::max(Distance(points[0], points[last]), 0.001f));
    return Normalized(glm::cross(along, points[i] - eye)) * (width / 2);
  };
  // The u stays at the middle of the cell, 0.875, so the picture varies only across the band.
  const Vec2 top = CellCorner(ParticleShape::Streak) + Vec2(kCell.x / 2, 0);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from = points[i], to = points[i + 1], a = side(i), b = side(i + 1);
    AddQuad({from + a, to + b, to - b, from - a}, top, top + Vec2(0, kCell.y), Premultiplied(color));
  }
}

void Billboards::AddQuad(const std::array<Vec3, 4>& positions, Vec2 uvMin, Vec2 uvMax, Color premultiplied) {
  const std::array<Vec2, 4> uvs{uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  const auto bytes = ColorBytes(premultiplied);
  for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back({positions[corner], uvs[corner], bytes});
}

}  // namespace engine
