/*
 * Three ways of steering a camera by pointer are tested: resting near a screen edge, the same
 * through a look-at target once an intro has ended, and holding or dragging a finger. Pointer
 * positions are given as shares of the screen, and results are read as yaw and pitch in degrees.
 * Rows of a table run on the same camera without a reset, so each starts from the aim that the one
 * before left behind.
 */
#include "engine/animation/camera_rig.h"
#include "engine/animation/director.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "game/gameplay/camera/manual_camera.h"
#include "game/gameplay/camera/rig_manual_cam.h"
#include "game/gameplay/camera/vcam_constraints.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Yaw and pitch, signed.
Vec2 AimOf(const Object& object) {
  // Signed angles let an aim slightly above the horizon read as -5 and not 355, so that
  // differences and limits compare directly. Positive pitch looks down.
  const Vec3 euler = EulerAngles(object.Rotation());
  return {SignedAngle(euler.y), SignedAngle(euler.x)};
}

/// Screen points by their shares of the width and height, from the bottom left.
Vec2 At(float x, float y) { return Screen::Size() * Vec2(x, y); }

// In degrees. At 30 degrees a second one frame turns the camera by 0.5, so this allows for one
// frame more or less.
constexpr float kTolerance = 0.6f;

class EdgeSteeredCamera : public EngineTest {
 protected:
  EdgeSteeredCamera() {
    Build([this](Object& root) {
      Object& view = root.AddChild("View", {1, 2, 3});
      view.SetRotation(Euler({10, 20, 0}));
      view.Add<Camera>();
      camera = view.Add<ManualCamera>();
    });
  }

  /// The pointer rests where the finger last was.
  void RestPointerAt(Vec2 point, std::chrono::duration<double> duration) {
    TapAt(point);
    // Two frames are taken off for the tap itself, so that the whole call lasts the given
    // duration.
    Run(duration - std::chrono::duration<double>(2 * kFrame));
  }

  Ref<ManualCamera> camera;
};

TEST_F(EdgeSteeredCamera, TurnsWhileThePointerRestsInABandBothWaysInACornerAndStaysPut) {
  // The bands turn at 30 degrees a second, so one second gives 30. Shares of 0.05 and 0.95 lie
  // inside a band, 0.15 and 0.85 outside. The top of the screen lowers the pitch, which turns the
  // view up.
  const struct {
    Vec2 point;
    Vec2 turn;
  } rests[] = {{At(0.05f, 0.5f), {-30, 0}}, {At(0.95f, 0.5f), {30, 0}},    {At(0.5f, 0.95f), {0, -30}},
               {At(0.5f, 0.05f), {0, 30}},  {At(0.95f, 0.95f), {30, -30}}, {At(0.5f, 0.5f), {0, 0}},
               {At(0.15f, 0.85f), {0, 0}}};
  for (const auto& rest : rests) {
    SCOPED_TRACE(rest.turn.x);
    const Vec2 before = AimOf(camera->Host());
    // Moving the camera away first shows that it is put back to where it was built.
    camera->Host().SetPosition({5, 5, 5});
    RestPointerAt(rest.point, 1s);
    const Vec2 turned = AimOf(camera->Host()) - before;
    EXPECT_NEAR(turned.x, rest.turn.x, kTolerance);
    EXPECT_NEAR(turned.y, rest.turn.y, kTolerance);
    EXPECT_EQ(camera->Host().Position(), Vec3(1, 2, 3));
  }
}

TEST_F(EdgeSteeredCamera, KeepsWithinTheLimitsSetFromWhereItLooksNow) {
  // The view starts at yaw 20 and pitch 10, so yaw may run from 10 to 40 and pitch from -5 to 15.
  camera->SetLimits(10, 20, 5, 15);  // left, right, down, up
  const struct {
    Vec2 point;
    Vec2 aim;
  } rests[] = {{At(0.05f, 0.5f), {10, 10}},
               {At(0.95f, 0.5f), {40, 10}},
               {At(0.5f, 0.05f), {40, 15}},
               {At(0.5f, 0.95f), {40, -5}}};
  for (const auto& rest : rests) {
    // Five seconds would turn it by 150 degrees, so the limit is what stops it.
    RestPointerAt(rest.point, 5s);
    EXPECT_NEAR(AimOf(camera->Host()).x, rest.aim.x, kTolerance);
    EXPECT_NEAR(AimOf(camera->Host()).y, rest.aim.y, kTolerance);
  }
  camera->Rotate(false);
  // With turning off, a second in the left band would otherwise have brought the yaw from 40 to
  // 10.
  RestPointerAt(At(0.05f, 0.5f), 1s);
  EXPECT_NEAR(AimOf(camera->Host()).x, 40, kTolerance);
}

TEST_F(EdgeSteeredCamera, WithoutACameraLogsAnErrorAndSwitchesItselfOff) {
  const Ref<ManualCamera> bare = Build([](Object& root) { root.Add<ManualCamera>(); }).Get<ManualCamera>();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("'CameraToControl' not assigned")));
  EXPECT_FALSE(bare->IsEnabled());
}

class RigSteeredCamera : public EngineTest {
 protected:
  RigSteeredCamera() {
    Build([this](Object& root) {
      intro = root.AddChild("Intro").Add<Director>();
      intro->duration = 1;
      Object& view = root.AddChild("Close-up", {0, 2, 0});
      view.SetRotation(Euler({0, 90, 0}));
      view.Add<VirtualCamera>();
      camera = view.Add<RigManualCam>();
      camera->introTimeline = intro;
      // Uneven on purpose: around the starting yaw of 90 these allow 80 to 120, so swapped sides
      // would show.
      camera->yawLimits = {10, 30};
    });
  }

  // The aim is worked out from the target's place as seen from the camera at height 2. A target
  // straight along x gives a yaw of 90, and one below the camera a positive pitch. The target must
  // exist, so call this only after the intro has stopped.
  Vec2 Aim() const {
    const Vec3 toTarget = Scenes::Root().Find("Close-up LookAt Target")->Position() - Vec3(0, 2, 0);
    return {glm::degrees(std::atan2(toTarget.x, toTarget.z)),
            -glm::degrees(std::asin(toTarget.y / glm::length(toTarget)))};
  }

  Ref<Director> intro;
  Ref<RigManualCam> camera;
};

TEST_F(RigSteeredCamera, TakesOverWhenTheIntroStopsAndAimsWithinItsUnevenLimits) {
  // The pointer stays in the right band from here on, so the camera starts turning right as soon
  // as it takes over.
  TapAt(At(0.95f, 0.5f));
  Run(1s);
  EXPECT_FALSE(Scenes::Root().Find("Close-up LookAt Target")) << "the intro has not played";
  intro->Play();
  Run(0.9s);
  EXPECT_FALSE(Scenes::Root().Find("Close-up LookAt Target"));
  Run(5s);
  EXPECT_NEAR(Aim().x, 120, kTolerance);
  TapAt(At(0.05f, 0.05f));
  Run(5s);
  EXPECT_NEAR(Aim().x, 80, kTolerance);
  EXPECT_NEAR(Aim().y, 20, kTolerance) << "down";
  TapAt(At(0.15f, 0.85f));
  Run(1s);
  EXPECT_NEAR(Aim().x, 80, kTolerance) << "outside the bands";
  EXPECT_NEAR(Aim().y, 20, kTolerance);
  intro->Play();
  Run(1.1s);
  EXPECT_NEAR(Aim().x, 80, kTolerance) << "a second stop changes nothing";
  EXPECT_EQ(camera->Host().Position(), Vec3(0, 2, 0));
}

TEST_F(RigSteeredCamera, TakesItsTargetAlongWhenItGoes) {
  intro->Play();
  Run(1.1s);
  Destroy(camera->Host());
  // The target is looked up from the scene root after a frame in which the destruction can take
  // effect.
  Step();
  EXPECT_FALSE(Scenes::Root().Find("Close-up LookAt Target"));
}

class SwipeSteeredCamera : public EngineTest {
 protected:
  SwipeSteeredCamera() {
    pivot = Build([](Object& root) { root.Add<VcamConstraints>(); });
    Step();
  }

  float Yaw() const { return SignedAngle(pivot->LocalEuler().y); }

  Ref<Object> pivot;
};

TEST_F(SwipeSteeredCamera, AFingerNearASideTurnsFasterTheNearerItIsAndNeverBeyondTheLimits) {
  const struct {
    float share;
    float degreesPerSecond;
  } holds[] = {{0.02f, -60}, {0.97f, 60}, {0.05f, -60}, {0.90f, 30}, {0.10f, -30}, {0.20f, 0}};
  // Each hold lasts half a second, so the yaw changes by half the rate. The rows add up to -30, 0,
  // -30, -15, -30 and -30, which keeps them clear of the limit of 45; a new order must do so too.
  for (const auto& hold : holds) {
    SCOPED_TRACE(hold.share);
    const float before = Yaw();
    InputFeed::Press(0, At(hold.share, 0.5f));
    Run(0.5s);
    InputFeed::Release(0);
    Step();
    EXPECT_NEAR(Yaw() - before, hold.degreesPerSecond / 2, 1.5f);
  }
  InputFeed::Press(0, At(0.99f, 0.5f));
  // From -30, three seconds at 60 degrees a second would end at 150, so the exact 45 is the limit.
  Run(3s);
  EXPECT_FLOAT_EQ(Yaw(), 45);
  InputFeed::Release(0);
}

TEST_F(SwipeSteeredCamera, AFingerMovedInTheMiddleTurnsByHowFarItMoved) {
  InputFeed::Press(0, At(0.3f, 0.5f));
  Step();
  for (int frame = 0; frame < 30; ++frame) {
    // The point is absolute, so it has to grow by 10 each frame for the finger to keep moving.
    InputFeed::Move(0, At(0.3f, 0.5f) + Vec2(10.0f * (frame + 1), 0));
    Step();
  }
  InputFeed::Release(0);
  // 10 units a frame, for half a second, at a hundredth of 60 degrees a second each.
  EXPECT_NEAR(Yaw(), 30 * 10 * 0.01f * 60 / 60.0f, 0.5f);
}

}  // namespace
}  // namespace game
