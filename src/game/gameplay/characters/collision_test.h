#pragma once

#include "game/prelude.h"

namespace game {

/// Logs what the `RigidBody` on its object bumps into.
class CollisionTest : public Component {
 private:
  void OnCreate() override;
  void OnCollision(Ref<Collider> other);
};

}  // namespace game
