/*
 * Converts between world and local poses and caches the world pose. A change only marks the
 * transform and its dependants stale; the next read recomputes it, after its parents where they
 * are stale too. The world setters turn their value into a local one and go through the local
 * setters.
 */
#include "engine/scene/transform.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) {
    value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : 0;
  }
  return value;
}

}  // namespace

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition((parentTransform ? parentTransform->ToLocal(position) : position) - origin);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parentTransform ? glm::normalize(glm::conjugate(parentTransform->Rotation()) * rotation)
                                   : rotation);
}

void Transform::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  return DivideOrZero(glm::conjugate(Rotation()) * (worldPoint - Position()), Scale());
}

void Transform::Attach(Transform* newParent, bool keepWorldPose) {
  // Read before the parent changes, since afterwards it would be computed from the new one.
  const WorldPose before = World();
  if (parentTransform) std::erase(parentTransform->dependants, this);
  parentTransform = newParent;
  if (newParent) newParent->dependants.push_back(this);
  MarkStale();
  if (!keepWorldPose) return;
  SetPosition(before.matrix[3]);
  SetRotation(before.rotation);
  // A world scale of 6 under a parent of scale 2 becomes 3.
  SetLocalScale(newParent ? DivideOrZero(before.scale, newParent->Scale()) : before.scale);
}

void Transform::MarkStale() {
  stale = true;
  for (Transform* dependant : dependants) {
    // A stale dependant has only stale ones below it, so its branch can be skipped.
    if (!dependant->stale) dependant->MarkStale();
  }
}

void Transform::Recompute() const {
  world = {PoseMatrix(origin + localPosition, localRotation, localScale), localRotation, localScale};
  if (parentTransform) {
    const WorldPose& parent = parentTransform->World();
    world = {parent.matrix * world.matrix, parent.rotation * localRotation, parent.scale * localScale};
  }
  stale = false;
}

}  // namespace engine
