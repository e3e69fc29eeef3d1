/*
 * Places colliders at known distances and checks rays, closest points, bounds and the motion of a
 * rigid body against sums done by hand. Rays start at the origin and look along +z unless a test
 * says otherwise.
 */
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Physics = EngineTest;

template <class Shape>
Collider& Place(Shape shape, Vec3 position) {
  return Scenes::Root().AddChild("Shape", position).Add<Collider>(shape);
}

TEST_F(Physics, ARayMeetsTheNearestEnabledColliderOnItsLayers) {
  Place(Collider::Box{kOne}, {0, 0, 1}).Host().layer = Layer::Hands;
  Collider& capsule = Place(Collider::Capsule{0.5f, 2}, {0, 0, 5});
  Collider& sphere = Place(Collider::Sphere{1}, {0, 0, 10});
  sphere.Host().SetLocalScale(kOne * 2.0f);

  // The box on the hands layer begins at 1 - 0.5 = 0.5 and counts only when its layer is asked
  // for. The default ray goes on to the capsule at 5 - 0.5 = 4.5.
  EXPECT_NEAR(Raycast({}, 100, kWorldAndHandsLayers).value().distance, 0.5f, 0.02f);
  EXPECT_NEAR(Raycast({}).value().distance, 4.5f, 0.02f);
  // At height 1.2 the ray passes over the capsule, which reaches up to 1, and meets the sphere,
  // whose radius is 2 after scaling.
  EXPECT_EQ(Raycast({{0, 1.2f, 0}}).value().collider, &sphere);
  capsule.SetEnabled(false);
  EXPECT_NEAR(Raycast({}).value().distance, 8, 0.03f);
  EXPECT_FALSE(Raycast({}, 7));
  // A ray that starts inside a collider does not hit it.
  EXPECT_FALSE(Raycast({{0, 0, 10}}));
  sphere.Host().SetLocalScale(kZero);
  EXPECT_FALSE(Raycast({}));
}

TEST_F(Physics, ClosestPointAndBoundsFollowTheObject) {
  Collider& plate = Place(Collider::Box{{2, 1, 0.02f}}, {0, 0, 5});
  // A quarter turn makes the 2 x 1 plate 1 wide and 2 high, so the nearest point to (3, 3) is its
  // corner at (0.5, 1).
  plate.Host().SetLocalEuler({0, 0, 90});
  EXPECT_LT(Distance(plate.ClosestPoint({3, 3, 5}), {0.5f, 1, 5}), 0.01f);
  EXPECT_EQ(plate.ClosestPoint({0.2f, 0.2f, 5}), Vec3(0.2f, 0.2f, 5));
  EXPECT_LT(Distance(plate.WorldBounds().Size(), {1, 2, 0.02f}), 0.001f);
}

TEST_F(Physics, ALooseBodyCoastsThenFallsAndReportsItsLandingOnce) {
  Collider& ground = Place(Collider::Box{{20, 1, 20}}, {0, -0.5f, 0});
  Object& crate = Place(Collider::Box{kOne}, {0, 2, 0}).Host();
  RigidBody& body = crate.Add<RigidBody>();
  std::vector<Ref<Collider>> met;
  body.onCollisionStart.Add(body, [&](Ref<Collider> other) { met.push_back(other); });
  Run(1s);
  // A new body is kinematic, so it hangs in the air until the flags below are cleared.
  EXPECT_EQ(crate.Position().y, 2);

  body.isKinematic = body.useGravity = false;
  body.velocity = kUp;
  Run(1s);
  EXPECT_NEAR(crate.Position().y, 3, 0.01f);

  body.useGravity = true;
  Run(3s);
  // The ground's top is at y = 0, so the crate rests with its centre half its height above that.
  // It stays in contact for many steps, but the start is reported once.
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
  EXPECT_THAT(met, testing::ElementsAre(&ground));

  Destroy(ground.Host());
  // The resting crate must notice that its support has gone and fall again.
  Run(1s);
  EXPECT_LT(crate.Position().y, -2);
}

}  // namespace
}  // namespace engine
