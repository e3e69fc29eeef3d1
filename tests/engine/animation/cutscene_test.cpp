/*
 * Runs the three pieces a cutscene is made of on simulated time: a director with timed tracks, an
 * object that follows a spline, and a rig that moves the real camera between virtual ones. Each
 * test sets its pieces up, steps the engine by known amounts and compares positions with values
 * worked out by hand.
 */
#include "engine/animation/camera_rig.h"
#include "engine/animation/director.h"
#include "engine/animation/spline_follower.h"
#include "engine/graphics/camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Cutscene = EngineTest;

TEST_F(Cutscene, ADirectorPlaysFromWhereThingsStandAndStopsAtItsEnd) {
  Object& actor = Scenes::Root().AddChild("Actor");
  Director& director = Scenes::Root().Add<Director>();
  std::string story;
  director.duration = 2;
  director.speed = 2;
  director.AddPoseTrack(actor, {{.time = 1, .position = Vec3(4, 0, 0)}, {.time = 2, .scale = kZero}});
  director.AddActivation(2, actor, false);
  director.AddSignal(0.2f, {director, [&] { story += " signal"; }});
  director.played.Add(director, [&](auto) { story += "played"; });
  director.stopped.Add(director, [&](auto) { story += " stopped"; });

  // The actor moves after its track was added but before Play, and the track must start from here.
  // At speed 2 a step of 0.25 s reaches time 0.5, halfway from 2 to the key at 4, which is 3.
  actor.SetLocalPosition({2, 0, 0});
  director.Play();
  Step(0.25f);
  EXPECT_NEAR(actor.Position().x, 3, 0.001f);
  // Playing again while it runs must neither restart it nor report "played" twice. The total of
  // 1.05 s at speed 2 then passes the end at 2.
  director.Play();
  Run(0.8s);
  EXPECT_EQ(story, "played signal stopped");
  EXPECT_EQ(actor.Position().x, 4);
  EXPECT_FALSE(actor.IsActive());
}

TEST_F(Cutscene, AFollowerWalksAnOpenSplineThereAndBack) {
  Object& walker = Scenes::Root().AddChild("Walker");
  SplineFollower& follower = walker.Add<SplineFollower>();
  // The spline is 4 long and walked at 1 unit a second: after 3 s x is 3, and after 6 s the walker
  // has turned at 4 and is back at 2.
  follower.spline = Spline({kZero, {1, 0, 0}, {4, 0, 0}}, false);
  Run(3s);
  EXPECT_NEAR(walker.Position().x, 3, 0.03f);
  EXPECT_NEAR(walker.Forward().x, 1, 0.01f);
  Run(3s);
  EXPECT_NEAR(walker.Forward().x, -1, 0.01f);
  follower.follow = false;
  Run(1s);
  EXPECT_NEAR(walker.Position().x, 2, 0.03f);
}

TEST_F(Cutscene, TheRigBlendsToTheNewestCameraShakesAndComesBack) {
  Object& eye = Scenes::Root().AddChild("Eye");
  const Camera& camera = eye.Add<Camera>();
  eye.Add<CameraRig>();
  Scenes::Root().AddChild("Wide", {0, 2, 0}).Add<VirtualCamera>();
  Step();
  // The first virtual camera is taken over at once, without a blend.
  EXPECT_EQ(eye.Position(), Vec3(0, 2, 0));

  VirtualCamera& closeUp = Scenes::Root().AddChild("CloseUp", {4, 2, 0}).Add<VirtualCamera>();
  closeUp.blendDuration = 1;
  closeUp.lookAt = Scenes::Root().AddChild("Face", {6, 1, 3});
  Run(0.5s);
  EXPECT_NEAR(eye.Position().x, 2, 0.01f);
  Run(0.6s);
  const auto offCentre = [&] { return glm::distance(Vec2(camera.WorldToScreen({6, 1, 3})), Vec2(540, 960)); };
  // With its target cleared the camera keeps the aim it had, so the face is still in the middle
  // until the noise is added.
  closeUp.lookAt = {};
  Step();
  EXPECT_LT(offCentre(), 1);
  closeUp.Host().Add<CameraNoise>().amplitudeGain = 2;
  Step();
  EXPECT_GT(offCentre(), 10);

  closeUp.Host().SetActive(false);
  // Switching the newest camera off hands over to the older one, and 1.1 s is enough for the blend
  // of 1 s to end exactly there.
  Run(1.1s);
  EXPECT_EQ(eye.Position(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace engine
