#pragma once

#include <memory>
#include <optional>

#include "engine/scene/object.h"

class btConvexShape;

namespace engine {

/// A shape that rays and bodies meet, while it is enabled. It moves, turns and scales with its object.
class Collider : public Component {
 public:
  struct Box {
    Vec3 size;
  };
  struct Sphere {
    float radius;
  };
  /// Upright; `height` includes both caps.
  struct Capsule {
    float radius;
    float height;
  };

  explicit Collider(Box box, Vec3 center = kZero);
  explicit Collider(Sphere sphere, Vec3 center = kZero);
  explicit Collider(Capsule capsule, Vec3 center = kZero);

  /// Stretches the shape until it fills that box of its object's space. Not for a `RigidBody`'s collider.
  void FitInto(Vec3 size, Vec3 newCenter);

  Bounds WorldBounds() const;
  /// The nearest point of the solid shape: `point` itself when it is inside.
  Vec3 ClosestPoint(Vec3 point) const;
  /// How far along `ray` it is entered; nothing when it is missed or the ray starts inside.
  std::optional<float> Intersect(const Ray& ray, float maxDistance) const;

 private:
  friend class Dynamics;

  /// The largest factor by which its object is scaled along any axis.
  float LargestScale() const;
  Vec3 ToShape(Vec3 worldPoint) const { return (Host().ToLocal(worldPoint) - center) / stretch; }

  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<btConvexShape> shape;  ///< Unscaled and centred on the origin.
  Vec3 center;
  Vec3 halfSize;
  Vec3 stretch = kOne;
};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance = 0;
};

/// The nearest enabled collider on `layers` that `ray` enters.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1e4f, LayerMask layers = kWorldLayers);

}  // namespace engine
