#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/event.h"

namespace engine {

/// Lets physics move its object, which also carries a `Collider`, unless it is kinematic.
class RigidBody : public Component {
 public:
  bool isKinematic = true;
  bool useGravity = true;
  Vec3 velocity;
  Vec3 angularVelocity;  ///< Radians a second about the world's axes.

  /// Raised with the other collider when the two start to touch.
  Event<Ref<Collider>> onCollisionStart;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

namespace detail {
void StepPhysics();
}

}  // namespace engine
