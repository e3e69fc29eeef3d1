#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {

/// The half of an `Object` that says where it is. Without "Local", a name means world space.
class Transform : public Entity {
 public:
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return EulerAngles(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position) { Change(localPosition, position); }
  void SetLocalRotation(Quat rotation) { Change(localRotation, rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale) { Change(localScale, scale); }

  Vec3 Position() const { return World().matrix[3]; }
  Quat Rotation() const { return World().rotation; }
  /// The product of the scales down the hierarchy.
  Vec3 Scale() const { return World().scale; }
  const Mat4& Matrix() const { return World().matrix; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  /// Faces `point`, upright. Does nothing when already there.
  void LookAt(Vec3 point);
  /// Turns about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }

  Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// The point of the parent's space from which `LocalPosition` is measured. The UI's layout keeps it on a
  /// rectangle's anchor.
  void SetOrigin(Vec3 point) {
    if (origin != point) Change(origin, point);
  }

 protected:
  Transform() = default;

  /// Moves under `newParent`, keeping either the world pose or the local one.
  void Attach(Transform* newParent, bool keepWorldPose);

 private:
  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
  };

  template <class T>
  void Change(T& field, T value) {
    field = value;
    if (!stale) MarkStale();
  }
  const WorldPose& World() const {
    if (stale) Recompute();
    return world;
  }
  void MarkStale();
  void Recompute() const;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale = kOne;
  mutable bool stale = true;  ///< Whenever this is set, it is set on every descendant too.
  Vec3 origin;
  Transform* parentTransform = nullptr;
  std::vector<Transform*> dependants;
  mutable WorldPose world;
};

}  // namespace engine
