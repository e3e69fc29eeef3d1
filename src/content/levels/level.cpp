/*
 * Builds the live objects of a level, or of the intro, from plans that are already read and
 * checked. LevelBuilder makes the stage first, then the segments, the other cut-scenes and the
 * ending, since later steps look up what earlier ones made. Names in the plan become objects
 * through stage.things. The segments' directors set the limits of one shared rotator as they play.
 * In a chase, the waves and the ending go to the chase manager, not to the level's own end
 * cut-scene.
 */
#include "content/levels/level.h"

#include "content/levels/crowd.h"
#include "engine/animation/camera_rig.h"
#include "engine/animation/director.h"
#include "engine/graphics/camera.h"
#include "game/core/level_root.h"
#include "game/core/timeline_helpers.h"
#include "game/core/tutorial_controller.h"
#include "game/gameplay/camera/rotator.h"
#include "game/gameplay/characters/bonus_thief_manager.h"
#include "game/gameplay/characters/crowd_reactions.h"
#include "game/gameplay/characters/thief.h"

namespace content {
namespace {

// The finger that turns the view also drags the scanner: most of the screen turns nothing, and the rest
// slowly.
constexpr float kLookDeadZone = 0.5f;
constexpr float kLookSpeed = 45;
/// For turning back to a segment's view from wherever the player has looked.
constexpr float kSettleSeconds = 0.6f;
// The manager turns the doors to yaws of 0 and -10, so their hinges start a swing away from those.
constexpr float kLeftHingeShut = -100;
// Taken in that order, the yaws give both doors a swing of 100 degrees in opposite directions:
// -100 to 0 and 90 to -10.
constexpr float kRightHingeShut = 90;

// Lives for one build only. The handlers that it leaves behind run later, so they capture copies
// and the objects themselves, never the builder.
class LevelBuilder {
 public:
  LevelBuilder(Object& root, const LevelPlan& plan)
      : plan(plan),
        stage(BuildStage(root, plan.stage)),
        level(root.Add<game::LevelRoot>()),
        rotator(stage.eye.body->Add<game::Rotator>()) {}

  void Build() {
    rotator.deadZonePercentage = kLookDeadZone;
    rotator.turnSpeed = kLookSpeed;
    rotator.transitionSpeed = 0;  // The directors steer the view themselves.
    // The manager has to exist before the segments, which give it their waves, and before the
    // ending, which gives it a director.
    if (plan.record.bonusLevel) AddChaseManager();
    for (const SegmentPlan& segment : plan.segments) AddSegment(segment);
    // Built in the plan's order, because a cut-scene may name an earlier one as its source and
    // needs that one's director.
    for (const CutscenePlan& cutscene : plan.cutscenes) AddCutscene(cutscene);
    if (!plan.ending.empty()) AddEnding();
    // The first segment's director serves as the tutorial's intro, so this has to wait until
    // AddSegment has filled the list.
    if (plan.hasTutorial) game::TutorialController::Instance->introCutscene = level.timelines.front();
  }

 private:
  // An empty name means no object. Any other must be in stage.things, or at() throws.
  Ref<Object> Thing(const std::string& name) const { return name.empty() ? nullptr : stage.things.at(name); }

  void AddChaseManager() {
    chase = stage.root->AddChild("Chase").Add<game::BonusThiefManager>();
    chase->player = stage.eye.body;
    chase->totalthieves = plan.record.totalthieves;
    chase->isOpenDoor = !plan.doors.empty();
    // The plan holds either no doors or exactly two, so both indexes below are valid.
    if (!chase->isOpenDoor) return;
    chase->Door1 = Hang(*Thing(plan.doors[0]), kLeftHingeShut);
    chase->Door2 = Hang(*Thing(plan.doors[1]), kRightHingeShut);
  }

  static Object& Hang(Object& door, float shutYaw) {
    // The hinge stands where the door stood, under the same parent. Turning the hinge then carries
    // the door round that point.
    Object& hinge = door.Parent()->AddChild("Hinge", door.LocalPosition());
    hinge.SetLocalEuler(kUp * shutYaw);
    door.SetParent(hinge);
    return hinge;
  }

  void AddSegment(const SegmentPlan& segment) {
    // This and the name made in AddSegmentDirector both go by the size of timelines, so they must
    // come before the push: a size of 0 means the first segment and gives "segment1".
    const bool isFirst = level.timelines.empty();
    Director& director = AddSegmentDirector(segment);
    Object& starter = director.Host().AddChild("Starter");
    starter.SetActive(false);
    // Timelines and waypoints grow in step, so one index finds a segment's director and its
    // starter. AddTrigger relies on this for interludes.
    level.timelines.push_back(director);
    level.waypoints.push_back(starter);

    BuildCrowd(stage, plan, segment, starter);
    // The first wave goes on the manager's own object, and later ones on their segment's starter,
    // which is still inactive.
    if (chase) BuildWave(isFirst ? chase->Host() : starter, segment, *chase, director);
    for (const std::string& name : segment.goneOnCatch) {
      // Each event holds a single object to turn off, so every name gets an event of its own.
      starter.Add<game::ThiefKilledEvent>().objectToTurnOff = Thing(name);
    }
  }

  Director& AddSegmentDirector(const SegmentPlan& segment) {
    Director& director = BuildCutscene(stage, SegmentName(level.timelines.size()), segment.cues);
    AddGlide(director, stage.eye, segment.glide);
    rotator.cinematicDirectors.push_back(director);
    // The limits are set when the director plays, not now, or the last segment built would decide
    // them for the whole level.
    director.played.Add(rotator, [look = &rotator, limits = segment.lookLimits](Ref<Director>) {
      look->horizontalAngleLimit = limits.x;
      look->verticalAngleLimit = limits.y;
    });
    // Play, pressed again after quitting to the menu, then leads straight back into the game.
    director.stopped.Add(director, [eye = stage.eye, view = segment.glide.to](Ref<Director> emptied) {
      AddGlide(*emptied, eye, {view, kSettleSeconds});
    });
    return director;
  }

  void AddCutscene(const CutscenePlan& cutscene) {
    Director& director =
        BuildCutscene(stage, cutscene.name.empty() ? "Cutscene" : cutscene.name, cutscene.cues);
    // A cut-scene that leaves the camera alone is not listed, unlike the segments' directors,
    // which glide the eye.
    if (MovesCamera(cutscene.cues)) rotator.cinematicDirectors.push_back(director);
    if (cutscene.speed != 1)
      director.Host().Add<game::TimelineSpeedController>().timelineSpeed = cutscene.speed;
    if (cutscene.encore) AddEncore(director, *cutscene.encore);
    AddTrigger(director, cutscene);
  }

  void AddTrigger(Director& director, const CutscenePlan& cutscene) {
    // Null for an interlude, which has no source. The other three triggers need one, and the
    // plan's reader fills it in whenever it chooses one of them.
    const Ref<Object> source = Thing(cutscene.source);
    switch (cutscene.trigger) {
      case CutscenePlan::Trigger::With: {
        auto& link = director.Host().Add<game::BossStairsTimelineController>();
        link.FirstTimeline = source->Get<Director>();
        link.SecondTimeline = director;
        break;
      }
      case CutscenePlan::Trigger::After: {
        auto& events = director.Host().Add<game::TimelineEvents>();
        events.FirstTimeline = source->Get<Director>();
        events.OnFirstTimelineEnd.Add(director, &Director::Play);
        break;
      }
      case CutscenePlan::Trigger::Catch: {
        auto& events = director.Host().Add<game::TimelineEvents>();
        events.IsManualTimeline = true;
        events.ManualTimelineTriggerThief = source->Get<game::Thief>();
        events.ManualTimeline = director;
        break;
      }
      case CutscenePlan::Trigger::Interlude: {
        // The controller sits on the starter of the segment that the interlude follows, and links
        // that segment's director to this one. The segment counts from 0 here.
        auto& interlude = level.waypoints[cutscene.segment]->Add<game::CutsceneInLevelController>();
        interlude.firstTimeline = level.timelines[cutscene.segment];
        interlude.nextTimeline = director;
        interlude.WaypointA = Thing(cutscene.hides);
        interlude.WaypointB = Thing(cutscene.shows);
        break;
      }
    }
  }

  void AddEncore(Director& director, const CutscenePlan::Encore& encore) {
    auto& move = director.Host().Add<TweenAnimation>();
    // The tween is made later, so the object and the encore are captured by value.
    move.make = [thing = Thing(encore.name), encore](TweenMaker tweens) {
      return tweens.LocalMove(thing, encore.position, encore.duration).With(Ease::InOutSine);
    };
    auto& trigger = director.Host().Add<game::TimelineEndEventTrigger>();
    trigger.director = director;
    trigger.dta = move;
  }

  void AddEnding() {
    Director& director = BuildCutscene(stage, "Ending", plan.ending);
    rotator.cinematicDirectors.push_back(director);
    // An ending with camera moves of its own gets no glide, as both would steer the eye. Any other
    // returns to the last segment's view in 0.6 seconds.
    if (!MovesCamera(plan.ending))
      AddGlide(director, stage.eye, {plan.segments.back().glide.to, kSettleSeconds});
    if (const Ref<Object> closeUp = stage.root->Find("CloseUp")) director.AddActivation(0, closeUp, false);
    // The manager takes charge of a chase's ending. The early return leaves the director's host
    // active and the level's endCutscene unset.
    if (chase) {
      chase->bonusCutscene = director;
      return;
    }
    // Set to play on enabling and then switched off, the ending starts when something activates
    // its host.
    director.playOnEnable = true;
    director.Host().SetActive(false);
    level.endCutscene = director;
  }

  const LevelPlan& plan;
  // Must stay declared before level and rotator: members are initialised in this order, and
  // rotator is added to a body that the stage provides.
  Stage stage;
  game::LevelRoot& level;
  game::Rotator& rotator;
  Ref<game::BonusThiefManager> chase;
};

}  // namespace

void BuildLevel(Object& root, const LevelPlan& plan) { LevelBuilder(root, plan).Build(); }

void BuildIntro(Object& root) {
  const auto [plan, cues] = Data::ReadAsset("cutscenes/intro.json", [](const Data& file) {
    Casting casting;
    // A statement of its own, ahead of the cues, because they are checked against the names that
    // casting has by then.
    StagePlan stage = ReadStage(file, casting);
    return std::pair(std::move(stage), ReadCues(file, casting.names));
  });
  Object& camera = root.AddChild("IntroCamera");
  camera.Add<Camera>();
  camera.Add<CameraRig>();
  Stage stage = BuildStage(root, plan);
  BuildCutscene(stage, "Intro", cues);
}

}  // namespace content
