/*
 * Records the order in which objects are created, enabled, first run, disabled and destroyed, and
 * compares it with the expected list of calls. Recorders write a line such as "a enable" into one
 * shared log, which the tests empty between phases. Most changes take effect only in the next
 * step, so several tests check both before and after it. The remaining tests cover frame callbacks
 * and the pose of an object that changes its parent.
 */
#include "engine/scene/prefab.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifecycleTest : public EngineTest {
 protected:
  // Ends the app while `calls` still exists, because the recorders' last handlers write to it and
  // the base class is destroyed only after this class's members.
  ~LifecycleTest() override { app.reset(); }

  Probe& AddRecorder(Object& parent, const std::string& name) {
    Probe& probe = parent.AddChild(name).Add<Probe>();
    const auto note = [this, name](const char* what) {
      // Each handler keeps its own copy of the finished line, so it does not depend on arguments
      // that are gone when it runs.
      return [this, line = name + what] { calls.push_back(line); };
    };
    probe.onCreate = note(" create");
    probe.onEnable = note(" enable");
    probe.onFirstFrame = note(" first");
    probe.onDisable = note(" disable");
    probe.onDestroy = note(" destroy");
    return probe;
  }

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

TEST_F(LifecycleTest, HandlersFollowTheHierarchyButForTheStatedExceptions) {
  Object& root = Build([&](Object& object) {
    AddRecorder(object, "a");
    // Though added second, "b" is created first because of -1 and has its first frame last because
    // of 1. "off" is inactive and must stay silent.
    AddRecorder(object, "b").order = {.creation = -1, .firstFrame = 1};
    AddRecorder(object, "off").Host().SetActive(false);
    EXPECT_THAT(calls, IsEmpty());
  });
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("b create", "b enable", "a create", "a enable", "a first", "b first"));

  Destroy(root);
  // Destroying waits for the next step. Both objects are disabled there before either one is
  // destroyed.
  EXPECT_THAT(calls, IsEmpty());
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("b disable", "a disable", "a destroy", "b destroy"));
}

TEST_F(LifecycleTest, AHandlerMaySwitchOffItsOwnObjectBeforeTheChildrenWake) {
  Object& root = Build([&](Object& object) {
    object.Add<Probe>().onEnable = [&object] { object.SetActive(false); };
    AddRecorder(object, "child");
  });
  Step();
  EXPECT_FALSE(root.IsActive());
  // The parent switched itself off in its own handler, so the child may not even be created.
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(LifecycleTest, AComponentSwitchedOffAndOnStillRunsOnceAFrame) {
  int frames = 0;
  Probe& probe = Scenes::Root().Add<Probe>();
  probe.onFrame = [&] { ++frames; };
  Step();
  probe.SetEnabled(false);
  // Off and on again between two steps must count neither as a missed frame nor as two. Of the
  // four steps only the third, with the probe off, adds nothing.
  probe.SetEnabled(true);
  Step();
  probe.SetEnabled(false);
  Step();
  probe.SetEnabled(true);
  Step();
  EXPECT_EQ(frames, 3);
}

TEST_F(LifecycleTest, APrefabThatThrowsLeavesNothingBehind) {
  EXPECT_THROW(
      Build([&](Object& object) { AddRecorder(object, "half"), throw std::runtime_error("broken"); }),
      std::runtime_error);
  EXPECT_EQ(Scenes::Root().ChildCount(), 0);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(LifecycleTest, ABackgroundLoadWaitsForLeaveAndSparesKeptObjects) {
  int preloaded = 0;
  const Scene first{"First", [&](Object& root) { AddRecorder(root, "old"), root.AddChild("Kept"); }};
  const Scene second{"Second", [&](Object& root) { AddRecorder(root, "new"); }, {[&] { ++preloaded; }}};
  Launch({.scenes = {first, second}});
  const Ref<Object> kept = Scenes::Root().Find("Kept");
  Scenes::KeepAcrossLoads(*kept);

  const auto load = Scenes::LoadAsync("Second");
  // Holds the load at "ready": the preparation of the second scene has run, but the first stays
  // active, even though its unloading was asked for.
  load->allowActivation = false;
  Scenes::Unload(0);
  Run(1s);
  EXPECT_EQ(preloaded, 1);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_EQ(Scenes::ActiveIndex(), 0);

  // Drops the calls from the start of the first scene, so that only the change of scenes is
  // compared.
  calls.clear();
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->isDone && kept);
  // The old scene is taken down completely before the new one wakes, while the kept object lives
  // through it.
  EXPECT_THAT(calls, ElementsAre("old disable", "old destroy", "new create", "new enable"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  Object& parent = Scenes::Root().AddChild("Parent", {1, 2, 3});
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(kOne * 2.0f);
  Object& child = Scenes::Root().AddChild("Child", {5, 2, 3});
  child.SetParent(parent);
  // The parent's forward now points along +x and its scale is 2, so a child 4 units along x is at
  // 4 / 2 = 2 on its local z.
  EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
  parent.SetLocalPosition({0, 2, 3});
  EXPECT_LT(Distance(child.Position(), {4, 2, 3}), 1e-5f);
  EXPECT_LT(AngleBetween(child.Rotation(), {}), 0.01f);
}

}  // namespace
}  // namespace engine
