/*
 * Checks how long pending work lasts when its owner is reloaded, deactivated, paused or destroyed.
 * A test binds work such as a delayed call, tween, routine, task or event handler to a Probe or
 * Listener, changes something about that owner or about time, then moves the clock with Step or
 * Run and reads a counter. Where a delay is involved, the stretch run is longer than the delay, so
 * a zero means that the work was dropped or held, not that it was merely late. The last two tests
 * compare seeded runs and count allocations.
 */
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/device/input.h"
#include "engine/tween/tweens.h"
#include "support/allocation_count.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Lifetime = EngineTest;

Routine CountAfter(float seconds, int* count) {
  co_await Seconds(seconds);
  ++*count;
}

// The wait puts the throw after a suspension, so the error arises while the routine is being
// resumed and not in the stretch before its first wait.
Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("failed");
}

Routine FailThenCount(int* count) {
  co_await Fail();
  ++*count;
}

struct Listener : Component {
  void Hear() { ++heard; }
  int heard = 0;
};

TEST_F(Lifetime, NothingPendingRunsAfterTheSceneIsReloaded) {
  Launch({.scenes = {{"Game", [](Object& root) { root.Add<Probe>(); }}}});
  const Ref<Probe> probe = Scenes::Find<Probe>();
  int calls = 0;
  const auto count = [&] { ++calls; };
  Event<> event;
  event.Add(probe, count);
  const Callback<> stored(probe, count);
  probe->DelayedCall(0.5f, count);
  probe->Tweens().Move(probe->Host(), kOne, 0.5f).OnComplete(count);
  probe->Tweens().NewSequence().AppendInterval(0.5f).AppendCallback(count);
  probe->Start(CountAfter(0.5f, &calls));
  StartTask(probe, CountAfter(0.5f, &calls));

  // The launch lists one scene, so index 0 loads the same scene anew. The event and the stored
  // callback live in the test and outlast it, which is why they are fired by hand below.
  Scenes::Load(0);
  Run(1s);
  event.Raise();
  stored();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(probe);
  // A new Probe proves that the scene was built again, so the old reference is empty because of
  // the reload and not because of a failed load.
  EXPECT_TRUE(Scenes::Find<Probe>());
}

TEST_F(Lifetime, DeactivationEndsRoutinesButNotTasksTweensOrDelayedCalls) {
  Probe& probe = Scenes::Root().AddChild("Thing").Add<Probe>();
  int routines = 0, others = 0;
  probe.Start(CountAfter(0.5f, &routines));
  StartTask(probe, CountAfter(0.5f, &others));
  probe.DelayedCall(0.5f, [&] { ++others; });
  probe.Tweens().Move(probe.Host(), kOne, 0.5f).OnComplete([&] { ++others; });
  probe.Host().SetActive(false);
  // A routine started on an inactive object must not wait for the reactivation either, so this one
  // also leaves the count at 0.
  probe.Start(CountAfter(0.5f, &routines));
  probe.Host().SetActive(true);
  Run(1s);
  EXPECT_EQ(routines, 0);
  EXPECT_EQ(others, 3);
}

TEST_F(Lifetime, OnlyDelayedCallsRunAtTimeScaleZeroAndNothingWhilePaused) {
  Listener& listener = Scenes::Root().Add<Listener>();
  int delayed = 0;
  listener.Invoke(&Listener::Hear, 0.5f);
  listener.DelayedCall(0.5f, [&] { ++delayed; });
  Time::SetScale(0);
  Application::SetPaused(PauseReason::FullScreenAd, true);
  Run(1s);
  EXPECT_EQ(delayed, 0);
  Application::SetPaused(PauseReason::FullScreenAd, false);
  // The delayed call has 0.5 s to wait and gets it in real time once the pause ends. Invoke counts
  // scaled time, so it stands still until the scale is 1 again.
  Run(1s);
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(listener.heard, 0);
  Time::SetScale(1);
  Run(1s);
  EXPECT_EQ(listener.heard, 1);
}

TEST_F(Lifetime, AnObjectMayBeDestroyedInsideItsOwnCallback) {
  const Ref<Probe> probe = Scenes::Root().AddChild("Thing").Add<Probe>();
  std::string name;
  probe->DelayedCall(0, [&] {
    Destroy(probe->Host());
    // Destroying twice must do no harm, and the name is still readable afterwards because the
    // object goes only after the callback has returned.
    Destroy(probe->Host());
    name = probe->Host().name;
  });
  Step();
  EXPECT_EQ(name, "Thing");
  EXPECT_FALSE(probe);
}

TEST_F(Lifetime, AnEmptyRefInAHandlerLogsOneErrorAndTheFrameGoesOn) {
  bool laterRan = false;
  // The error text carries the path of the object whose handler failed, since the empty reference
  // itself has no name to give.
  Scenes::Root().AddChild("Careless").Add<Probe>().onFirstFrame = [] { Ref<Object>()->SetActive(true); };
  Scenes::Root().AddChild("Later").Add<Probe>().onFrame = [&] { laterRan = true; };
  Step();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("An empty reference was used (Scene/Careless)"));
  EXPECT_TRUE(laterRan);
}

TEST_F(Lifetime, AnErrorInAnAwaitedRoutineEndsItsCallerToo) {
  int count = 0;
  const RoutineHandle routine = Scenes::Root().Add<Probe>().Start(FailThenCount(&count));
  Run(0.1s);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(count, 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("failed (Scene)"));
}

TEST_F(Lifetime, ARaiseCallsTheHandlersThatItBeganWith) {
  Listener& listener = Scenes::Root().Add<Listener>();
  Event<int> event;
  // The first raise began with two Hear entries and calls both, though one is removed meanwhile.
  // The second begins with one, the third with none. Remove therefore takes one of several equal
  // entries at a time.
  event.Add(listener, [&](int) { event.Remove(listener, &Listener::Hear); });
  event.Add(listener, &Listener::Hear);
  event.Add(listener, &Listener::Hear);
  for (int raise = 0; raise < 3; ++raise) event.Raise(raise);
  EXPECT_EQ(listener.heard, 2 + 1 + 0);
}

TEST_F(Lifetime, TheSameSeedAndInputGiveTheSameRun) {
  static PerRun<int> taps;
  const auto build = [](Object& root) {
    Probe& probe = root.Add<Probe>();
    probe.onFrame = [&probe] {
      if (!Input::PointerWentDown()) return;
      // The tap count scales the aim by 1 and then 2. If it survived into the next launch, the
      // second run would use 3 and 4 and end elsewhere.
      const Vec3 aim =
          Random().InsideUnitSphere() * static_cast<float>(++*taps) + Vec3(Input::PointerPosition(), 0);
      probe.Tweens().Move(probe.Host(), aim, Random().Range(1, 2));
    };
  };
  const auto play = [&](std::uint64_t seed) {
    Launch({.scenes = {{"Game", build}}, .seed = seed});
    TapAt({10, 20});
    TapAt({30, 5});
    Run(0.5s);
    Time::SetScale(0);  // Must not leak into the next run.
    return Scenes::Root().Position();
  };
  const Vec3 first = play(7);
  EXPECT_EQ(play(7), first);
  EXPECT_NE(play(8), first);
}

TEST_F(Lifetime, RunningTweensAndIdleComponentsAllocateNothing) {
  int count = 0;
  Probe& probe = Scenes::Root().Add<Probe>();
  Listener& listener = Scenes::Root().Add<Listener>();
  Application::onDeviceFrame.Add(listener, &Listener::Hear);
  const TweenMaker tweens = probe.Tweens();
  tweens.Scale(probe.Host(), kZero, 0.1f).Loops(Tween::kForever, LoopType::Yoyo).OnUpdate([&] { ++count; });
  tweens.NewSequence()
      .Append(tweens.PunchPosition(probe.Host(), kUp, 0.2f))
      .AppendCallback([&] { ++count; })
      .Loops(Tween::kForever);
  probe.Start(CountAfter(100, &count));
  probe.DelayedCall(100, [] {});
  // The warm-up lets the 0.1 s tween and the 0.2 s sequence loop a few times, so storage they set
  // up once is not counted.
  Run(0.5s);
  const std::size_t before = AllocationCount();
  Run(2s);
  EXPECT_EQ(AllocationCount(), before);
  // This guards against passing because nothing ran: 2.5 s at 60 frames a second is about 150
  // calls.
  EXPECT_GT(count, 120);
  EXPECT_GT(listener.heard, 120);
}

}  // namespace
}  // namespace engine
