/*
 * Decides what a camera or light can skip: boxes are projected to a rectangle of the picture, and
 * a rectangle is turned into six planes to test boxes against.
 */
#include "desktop/render/culling.h"

namespace desktop {

using namespace engine;

void ClipRect::Include(const Bounds& bounds, const Mat4& worldToClip) {
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the number choose the corner: 5 takes the far end in x and z but not in y.
    const Vec3 point = bounds.min + bounds.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vec4 clip = worldToClip * Vec4(point, 1);
    // A corner with w at or below zero has no usable projection, so the whole picture is taken
    // instead.
    const Vec2 seen = glm::clamp(Vec2(clip) / clip.w, -1.0f, 1.0f);
    *this = clip.w > 0 ? ClipRect{glm::min(min, seen), glm::max(max, seen)} : ClipRect();
  }
}

Frustum::Frustum(const Mat4& worldToClip, ClipRect rect) {
  const Mat4 rows = glm::transpose(worldToClip);
  const Vec3 min{rect.min, -1}, max{rect.max, 1};
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[axis] - rows[3] * min[axis];
    planes[2 * axis + 1] = rows[3] * max[axis] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds, Vec3 sweep) const {
  const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    const Vec3 normal = plane;
    // How far the box extends towards the inner side; a sweep pointing outwards adds nothing.
    const float reach = glm::dot(glm::abs(normal), half) + std::max(0.0f, glm::dot(normal, sweep));
    return glm::dot(normal, center) + plane.w + reach >= 0;
  });
}

}  // namespace desktop
