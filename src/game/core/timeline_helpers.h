#pragma once

#include "game/prelude.h"

namespace game {

// Small components that tie cut-scenes to each other and to the rest of a level.

class Characters;
class Thief;

/// Passes on when two optional directors start and end, and can play a third once a chosen thief is caught.
class TimelineEvents : public Component {
 public:
  Ref<Director> FirstTimeline;
  Ref<Director> SecondTimeline;
  Ref<Director> ManualTimeline;
  bool IsManualTimeline = false;
  Ref<Thief> ManualTimelineTriggerThief;

  Event<> OnFirstTimelineStart;
  Event<> OnFirstTimelineEnd;
  Event<> OnSecondTimelineStart;
  Event<> OnSecondTimelineEnd;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PlayManualTimeline(Ref<Characters> character);
  void FirstStarted() { OnFirstTimelineStart.Raise(); }
  void FirstEnded() { OnFirstTimelineEnd.Raise(); }
  void SecondStarted() { OnSecondTimelineStart.Raise(); }
  void SecondEnded() { OnSecondTimelineEnd.Raise(); }
};

/// Plays a tween a little after each stop of a director.
class TimelineEndEventTrigger : public Component {
 public:
  Ref<Director> director;
  Ref<TweenAnimation> dta;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnStopped() { Start(PlayAfterDelay()); }
  Routine PlayAfterDelay();
};

/// Holds the director on its own object at a speed.
class TimelineSpeedController : public Component {
 public:
  float timelineSpeed = 1;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<Director> timeline;
};

/// Plays one cut-scene after another and then changes `WaypointA` for `WaypointB`. The swap button is
/// locked from when this is enabled until then. Every reference is optional.
class CutsceneInLevelController : public Component {
 public:
  Ref<Director> firstTimeline;
  Ref<Director> nextTimeline;
  Ref<Object> WaypointA;
  Ref<Object> WaypointB;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnFirstStopped();
  void OnNextStopped();
};

/// Plays a second director whenever the first one plays.
class BossStairsTimelineController : public Component {
 public:
  Ref<Director> FirstTimeline;
  Ref<Director> SecondTimeline;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PlaySecond();
};

}  // namespace game
