/*
 * Runs the game from launch to shutdown, one Step per frame in a fixed order. Pause reasons gather
 * in a bit mask that may change at any moment, but ApplyPause turns it into the announced state
 * once per frame, and the rest of the frame goes by that state. Construction and destruction both
 * reset the per-run state, so that one run leaves none of it to the next.
 */
#include "engine/application.h"

#include "engine/animation/animator.h"
#include "engine/animation/camera_rig.h"
#include "engine/animation/director.h"
#include "engine/animation/spline_follower.h"
#include "engine/audio/audio_output.h"
#include "engine/base/random.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/device/preference_store.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/timers.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

PerRun<unsigned> pauseReasons;
PerRun<bool> pauseAnnounced;

}  // namespace

Application::Application(const Platform& platform, AppSetup setup) {
  ResetPerRunState();
  detail::SetPlatform(platform);
  Random() = RandomStream(setup.seed);
  detail::SetScenes(std::move(setup.scenes));
  if (setup.beforeFirstScene) RunGuarded(ThisRun(), setup.beforeFirstScene);
  if (Scenes::Count() > 0) Scenes::Load(0);
  // Applied here so that the first Step already has its scene, as Step itself applies changes only
  // near its end.
  detail::ApplySceneChange();
}

Application::~Application() {
  Lifecycle::AnnounceQuit();
  // The scene goes first, while the kept services that its handlers call are still there.
  Lifecycle::DestroyNow(Scenes::Root());
  // The last child goes first, and the count is read anew each time because it shrinks.
  Object& world = Scenes::World();
  while (world.ChildCount() > 0) Lifecycle::DestroyNow(world.Child(world.ChildCount() - 1));
  // Flushed after the last handlers have run, so that what they store on the way out is saved too.
  Prefs().Flush();
  ResetPerRunState();
}

void Application::Step(float seconds) {
  onDeviceFrame.Raise(seconds);
  ApplyPause();
  detail::BeginInputFrame();
  // Uses the announced state, not IsPaused(): a SetPaused call from this frame's game code counts
  // from the next frame, so the steps after drawing match those before it.
  const bool paused = pauseAnnounced;
  if (paused) {
    detail::DispatchPointerEvents();
  } else {
    RunGame(seconds);
  }
  Draw();
  if (!paused) detail::ResumeEndOfFrameRoutines();
  Lifecycle::DestroyPending();
  if (!paused) detail::ApplySceneChange();
  Prefs().Flush();
}

void Application::SetPaused(PauseReason reason, bool paused) {
  // Minimised has bit 1 and FullScreenAd bit 2. With both set the mask is 3, and clearing one
  // leaves the game paused by the other.
  const unsigned bit = 1u << static_cast<int>(reason);
  pauseReasons = paused ? pauseReasons | bit : pauseReasons & ~bit;
}

bool Application::IsPaused() { return pauseReasons != 0; }

void Application::ApplyPause() {
  // A pause that is set and lifted again between two frames is never announced.
  if (pauseAnnounced == IsPaused()) return;
  pauseAnnounced = IsPaused();
  InputFeed::CancelTouches();
  if (AudioOutput* audio = ThisPlatform().audio) audio->SetSuspended(pauseAnnounced);
  Lifecycle::AnnouncePause(pauseAnnounced);
}

void Application::RunGame(float seconds) {
  // Clocks advance first, so everything below sees this frame's time.
  detail::AdvanceClocks(seconds);
  Lifecycle::RunFirstFrameSteps();
  detail::StepPhysics();
  detail::DispatchPointerEvents();
  Lifecycle::RunFrameSteps();
  detail::RunDueTimers(Clock::Scaled);
  detail::ResumeRoutines();
  detail::AdvanceTweens();
  detail::RunDueTimers(Clock::Unscaled);
  AdvanceDirectors();
  AdvanceSplineFollowers();
  AdvanceAnimators();
  // What was switched on during this frame must be set up before it is first seen.
  Lifecycle::RunFirstFrameSteps();
  Lifecycle::RunLateFrameSteps();
  // Comes last, after spline followers and late steps have had their chance to move things.
  AdvanceCameraRigs();
}

void Application::Draw() {
  detail::LayOutUi();
  if (Display* display = ThisPlatform().display) display->DrawFrame();
}

}  // namespace engine
