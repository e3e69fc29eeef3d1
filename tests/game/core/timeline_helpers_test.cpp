/*
 * Scenes are built from one-second directors and thieves, and the tests check when the timeline
 * helpers start, speed up or report on those directors. The fixture writes the host name of a
 * director into one vector when it plays and into another when it stops, so order and repeats can
 * be read off afterwards. Time moves only through Run and Step, and checks sit just before and
 * just after the expected moment.
 */
#include "game/core/timeline_helpers.h"

#include "engine/animation/director.h"
#include "game/gameplay/characters/thief.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Directors of a second each, and two thieves.
class CutsceneHelpers : public EngineTest {
 protected:
  Ref<Director> AddDirector(Object& root, std::string name, float seconds = 1) {
    Director& director = root.AddChild(std::move(name)).Add<Director>();
    director.duration = seconds;
    const Ref<Director> ref = &director;
    // Subscribing here, while the scene is still being built, means that no later start or stop of
    // the director is missed.
    director.played.Add(ref, [this](Ref<Director> which) { played.push_back(which->Host().name); });
    director.stopped.Add(ref, [this](Ref<Director> which) { stopped.push_back(which->Host().name); });
    return ref;
  }

  std::vector<std::string> played;
  std::vector<std::string> stopped;
};

TEST_F(CutsceneHelpers, TheManualCutScenePlaysTwoSecondsAfterItsOwnThiefIsCaughtEvenWhilePaused) {
  Ref<TimelineEvents> events;
  Ref<Thief> trigger, other;
  Build([&](Object& root) {
    trigger = root.AddChild("Trigger").Add<Thief>();
    other = root.AddChild("Other").Add<Thief>();
    events = root.Add<TimelineEvents>();
    events->IsManualTimeline = true;
    events->ManualTimelineTriggerThief = trigger;
    events->ManualTimeline = AddDirector(root, "Manual");
  });
  // Three seconds is longer than the two-second delay, so an empty list shows that the other thief
  // was ignored and not merely that the wait was still on.
  Characters::OnThiefKilledEvent.Raise(other);
  Run(3s);
  EXPECT_THAT(played, testing::IsEmpty());

  // Switching off and on must leave exactly one subscription: none would play nothing, two would
  // list "Manual" twice at the end.
  events->SetEnabled(false);
  events->SetEnabled(true);
  Characters::OnThiefKilledEvent.Raise(trigger);
  // With game time stopped, the wait has to run on real time: nothing at 1.9 s, played by 2.1 s.
  Time::SetScale(0);
  Run(1.9s);
  EXPECT_THAT(played, testing::IsEmpty());
  Run(0.2s);
  EXPECT_THAT(played, testing::ElementsAre("Manual"));
  Time::SetScale(1);
  Run(3s);
  EXPECT_THAT(played, testing::ElementsAre("Manual")) << "once, after being enabled again";
}

TEST_F(CutsceneHelpers, TimelineEventsPassOnTheStartsAndEndsOfBothDirectors) {
  Ref<TimelineEvents> events;
  Build([&](Object& root) {
    events = root.Add<TimelineEvents>();
    events->FirstTimeline = AddDirector(root, "First");
    events->SecondTimeline = AddDirector(root, "Second");
  });
  std::vector<std::string> heard;
  const auto hear = [&](Event<>& event, std::string what) {
    // The text is captured by copy because the parameter is gone once hear returns, while the
    // events fire later.
    event.Add(events, [&heard, what] { heard.push_back(what); });
  };
  hear(events->OnFirstTimelineStart, "first started");
  hear(events->OnFirstTimelineEnd, "first ended");
  hear(events->OnSecondTimelineStart, "second started");
  hear(events->OnSecondTimelineEnd, "second ended");
  // The first runs from 0 to 1 s and the second from 0.5 to 1.5 s, so their ends overlap and the
  // order of all four events is fixed.
  events->FirstTimeline->Play();
  Run(0.5s);
  events->SecondTimeline->Play();
  Run(2s);
  EXPECT_THAT(heard, testing::ElementsAre("first started", "second started", "first ended", "second ended"));
}

TEST_F(CutsceneHelpers, ATweenPlaysTwoSecondsOfGameTimeAfterEachStop) {
  int tweens = 0;
  Ref<Director> director;
  Build([&](Object& root) {
    director = AddDirector(root, "Scene");
    auto& animation = root.AddChild("Curtain").Add<TweenAnimation>();
    // The curtain is captured by value because this callback runs after the build lambda has
    // returned.
    animation.make = [&, curtain = Ref(&animation.Host())](TweenMaker maker) {
      return maker.Move(curtain, {0, 5, 0}, 0.1f).OnComplete([&] { ++tweens; });
    };
    auto& trigger = root.Add<TimelineEndEventTrigger>();
    trigger.director = director;
    trigger.dta = animation;
  });
  // The director stops at 1 s, so 0.1 s of the wait is over when time freezes. The frozen 5 s must
  // not count. After 1.8 s more the wait stands at 1.9 s, and the last 0.4 s covers its end and
  // the 0.1 s tween.
  for (int stop = 1; stop <= 2; ++stop) {
    director->Play();
    Run(1.1s);
    Time::SetScale(0);
    Run(5s);
    Time::SetScale(1);
    Run(1.8s);
    EXPECT_EQ(tweens, stop - 1);
    Run(0.4s);
    EXPECT_EQ(tweens, stop);
  }
}

TEST_F(CutsceneHelpers, ASpeedControllerPlaysItsDirectorAtThatSpeed) {
  Ref<Director> director;
  Build([&](Object& root) {
    director = AddDirector(root, "Fast", 2);
    director->Host().Add<TimelineSpeedController>().timelineSpeed = 2;
  });
  Step();
  director->Play();
  // Two seconds of timeline at speed 2 take one second, which lies between 0.95 s and 1.05 s.
  Run(0.95s);
  EXPECT_THAT(stopped, testing::IsEmpty());
  Run(0.1s);
  EXPECT_THAT(stopped, testing::ElementsAre("Fast"));
}

TEST_F(CutsceneHelpers, TheSecondDirectorPlaysWheneverTheFirstDoes) {
  Ref<Director> first;
  Build([&](Object& root) {
    auto& stairs = root.Add<BossStairsTimelineController>();
    first = stairs.FirstTimeline = AddDirector(root, "Stairs");
    stairs.SecondTimeline = AddDirector(root, "Crowd");
  });
  for (int time = 0; time < 2; ++time) {
    first->Play();
    Run(1.1s);
  }
  EXPECT_THAT(played, testing::ElementsAre("Stairs", "Crowd", "Stairs", "Crowd"));
}

}  // namespace
}  // namespace game
