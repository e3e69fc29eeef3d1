/*
 * Subscribes to the collision start of the object's body and logs the kind of thing hit, judged by
 * its tag.
 */
#include "game/gameplay/characters/collision_test.h"

#include "engine/physics/rigid_body.h"

namespace game {
namespace {

std::string_view Describe(std::string_view tag) {
  if (tag == "Player" || tag == "Handcuffs") return tag;
  // A tag not listed here is reported as untagged too.
  return tag == "Doosra" ? "Enemy" : "an untagged object";
}

}  // namespace

void CollisionTest::OnCreate() {
  Host().Get<RigidBody>()->onCollisionStart.Add(this, &CollisionTest::OnCollision);
}

void CollisionTest::OnCollision(Ref<Collider> other) {
  Log::Info("Collision with {} detected", Describe(other->Host().tag));
  Log::Info("hua to hai kuch");
}

}  // namespace game
