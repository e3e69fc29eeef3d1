/*
 * Ties directors to the rest of a level through their `played` and `stopped` events. Apart from
 * the speed controller, each component subscribes when it is enabled and unsubscribes when it is
 * disabled. The handlers pass the event on, play another director or a tween, or change waypoints
 * and unlock the swap button.
 */
#include "game/core/timeline_helpers.h"

#include "engine/animation/director.h"
#include "engine/ui/button.h"
#include "game/core/game_controller.h"
#include "game/gameplay/characters/thief.h"

namespace game {
namespace {

constexpr float kManualTimelineDelay = 2;
constexpr float kTweenDelay = 2;

// Looks the button up on each call, so `GameController::Instance` and its `SwapButton` must exist
// before a cut-scene component is enabled.
void SetSwapButtonInteractable(bool interactable) {
  GameController::Instance->SwapButton->Get<Button>()->interactable = interactable;
}

}  // namespace

void TimelineEvents::OnEnable() {
  if (IsManualTimeline) Characters::OnThiefKilledEvent.Add(this, &TimelineEvents::PlayManualTimeline);
  if (FirstTimeline) {
    FirstTimeline->played.Add(this, &TimelineEvents::FirstStarted);
    FirstTimeline->stopped.Add(this, &TimelineEvents::FirstEnded);
  }
  if (SecondTimeline) {
    SecondTimeline->played.Add(this, &TimelineEvents::SecondStarted);
    SecondTimeline->stopped.Add(this, &TimelineEvents::SecondEnded);
  }
}

void TimelineEvents::OnDisable() {
  // Does not ask `IsManualTimeline`, so a flag cleared in the meantime leaves no subscription
  // behind.
  Characters::OnThiefKilledEvent.Remove(this, &TimelineEvents::PlayManualTimeline);
  if (FirstTimeline) {
    FirstTimeline->played.Remove(this, &TimelineEvents::FirstStarted);
    FirstTimeline->stopped.Remove(this, &TimelineEvents::FirstEnded);
  }
  if (SecondTimeline) {
    SecondTimeline->played.Remove(this, &TimelineEvents::SecondStarted);
    SecondTimeline->stopped.Remove(this, &TimelineEvents::SecondEnded);
  }
}

void TimelineEvents::PlayManualTimeline(Ref<Characters> character) {
  // The event is shared by all characters, so the one passed in is compared with the chosen thief.
  if (character != ManualTimelineTriggerThief || !ManualTimeline) return;
  DelayedCall(kManualTimelineDelay, [this] { ManualTimeline->Play(); });
}

void TimelineEndEventTrigger::OnEnable() { director->stopped.Add(this, &TimelineEndEventTrigger::OnStopped); }

void TimelineEndEventTrigger::OnDisable() {
  if (director) director->stopped.Remove(this, &TimelineEndEventTrigger::OnStopped);
}

// Each stop starts a wait of its own: stops at 0 and 1 seconds play the tween at about 2 and 3
// seconds.
Routine TimelineEndEventTrigger::PlayAfterDelay() {
  co_await Seconds(kTweenDelay);
  dta->Play();
}

void TimelineSpeedController::OnFirstFrame() { timeline = Host().Get<Director>(); }

void TimelineSpeedController::OnFrame() {
  // Written every frame, so a change of `timelineSpeed` takes effect while the director plays, and
  // a speed set elsewhere is overwritten.
  if (timeline) timeline->speed = timelineSpeed;
}

void CutsceneInLevelController::OnEnable() {
  if (firstTimeline) firstTimeline->stopped.Add(this, &CutsceneInLevelController::OnFirstStopped);
  if (nextTimeline) nextTimeline->stopped.Add(this, &CutsceneInLevelController::OnNextStopped);
  // The lock outlasts the first cut-scene, because only `OnNextStopped` lifts it.
  SetSwapButtonInteractable(false);
}

void CutsceneInLevelController::OnDisable() {
  if (firstTimeline) firstTimeline->stopped.Remove(this, &CutsceneInLevelController::OnFirstStopped);
  if (nextTimeline) nextTimeline->stopped.Remove(this, &CutsceneInLevelController::OnNextStopped);
}

void CutsceneInLevelController::OnFirstStopped() {
  Log::Info("First timeline finished → Playing next timeline");
  if (nextTimeline) nextTimeline->Play();
}

void CutsceneInLevelController::OnNextStopped() {
  SetActiveIfSet(WaypointA, false);
  SetActiveIfSet(WaypointB, true);
  SetSwapButtonInteractable(true);
}

void BossStairsTimelineController::OnEnable() {
  if (FirstTimeline) FirstTimeline->played.Add(this, &BossStairsTimelineController::PlaySecond);
}

void BossStairsTimelineController::OnDisable() {
  if (FirstTimeline) FirstTimeline->played.Remove(this, &BossStairsTimelineController::PlaySecond);
}

// `SecondTimeline` is not checked here, so it must be set wherever `FirstTimeline` is.
void BossStairsTimelineController::PlaySecond() { SecondTimeline->Play(); }

}  // namespace game
