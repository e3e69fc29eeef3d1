/*
 * Fills a level segment with thieves, civilians and bosses, or with the chasers of a wave.
 * CrowdBuilder creates each person at once but hands the character component and collider to
 * Wings, which keeps them disabled until the starter object comes alive. Thieves are recorded by
 * name in the stage, where a civilian's run controller finds the one it depends on. Chasers take
 * another path: the end of the glide arms a WaveStarter, which waits for the weapon and then
 * triggers the manager.
 */
#include "content/levels/crowd.h"

#include "engine/animation/camera_rig.h"
#include "engine/animation/director.h"
#include "engine/animation/spline_follower.h"
#include "engine/physics/collider.h"
#include "game/gameplay/characters/bonus_thief.h"
#include "game/gameplay/characters/bonus_thief_manager.h"
#include "game/gameplay/characters/civilian.h"
#include "game/gameplay/characters/crowd_reactions.h"
#include "game/gameplay/characters/thief.h"
#include "game/gameplay/tools/weapon_controller.h"

namespace content {
namespace {

// In the boss's own space. It aims below his face to leave room for the dialogue box.
constexpr Vec3 kCloseUpPosition{0, 1.7f, 3.3f};
constexpr Vec3 kCloseUpTarget{0, 1.05f, 0};
constexpr float kCloseUpBlendSeconds = 0.8f;
constexpr float kStartDelayScatter = 0.3f;

/// Holds components back until its own object is switched on.
class Wings : public Component {
 public:
  // Call this before the object that carries Wings is switched on. The list is walked in OnCreate,
  // so a component held after that would stay disabled.
  void Hold(Ref<Component> component) {
    component->SetEnabled(false);
    waiting.push_back(component);
  }

 private:
  void OnCreate() override {
    for (const Ref<Component> component : waiting) component->SetEnabled(true);
  }

  std::vector<Ref<Component>> waiting;
};

/// The hands come in by a clock of their own, which may be slower than the camera's glide.
class WaveStarter : public Component {
 public:
  Ref<game::BonusThiefManager> manager;

  void Arm() {
    // The exchange sets the flag and returns its old value, so a second stop of the glide starts
    // no second routine.
    if (!std::exchange(armed, true)) Start(TriggerWithWeaponInHand());
  }

 private:
  // Looks at the weapon once a frame, and triggers without waiting if it is already active.
  Routine TriggerWithWeaponInHand() {
    while (!game::WeaponController::instance->_isActive) co_await NextFrame();
    manager->TriggerChase();
  }

  bool armed = false;
};

std::vector<Ref<Object>> AddWaypoints(Object& parent, const std::vector<Vec3>& path) {
  std::vector<Ref<Object>> waypoints;
  for (const Vec3& point : path) waypoints.push_back(parent.AddChild("Waypoint", point));
  return waypoints;
}

// Serves one segment: its people share one Crowd object, and one Wings and one SplineHandler on
// the starter. It stores references, so the stage, the level and the starter must outlive it.
class CrowdBuilder {
 public:
  CrowdBuilder(Stage& stage, const LevelPlan& level, Object& starter)
      : stage(stage),
        level(level),
        starter(starter),
        crowd(stage.root->AddChild("Crowd")),
        wings(starter.Add<Wings>()),
        strollers(starter.Add<game::SplineHandler>()) {}

  void AddThief(const PersonPlan& plan) {
    // Any role other than boss or hidden thief ends up as a plain thief, so the caller has to sort
    // out the civilians.
    game::Thief& thief = plan.role == Role::Boss          ? AddBoss(plan)
                         : plan.role == Role::HiddenThief ? AddHiddenThief(plan)
                                                          : BuildThief(crowd, plan.look);
    // Bosses and hidden thieves never duck, even if their plan says so.
    thief.willDuck = plan.ducks && plan.role == Role::Thief;
    stage.things[plan.name] = thief.Host();
    Enlist(thief, plan);
  }

  void AddCivilian(const PersonPlan& plan) {
    game::Civilian& civilian = BuildCivilian(crowd, plan.look);
    civilian.loopDuck = plan.ducks;
    civilian.waypoints = AddWaypoints(crowd, plan.run);
    civilian.moveSpeed = plan.runSpeed;
    civilian.manualRun = !plan.runsOnCatchOf.empty();
    if (civilian.manualRun) {
      auto& controller = starter.Add<game::CivilianRunController>();
      // The lookup needs the thief to be in the stage under exactly this name.
      controller.thief = stage.things.at(plan.runsOnCatchOf)->Get<game::Thief>();
      controller.civilian = civilian;
    }
    Enlist(civilian, plan);
  }

 private:
  game::Thief& AddHiddenThief(const PersonPlan& plan) {
    game::Thief& thief = BuildHiddenThief(crowd, plan.look, plan.look.idle);
    // Without a hiding place the thief keeps what BuildHiddenThief gave him. Otherwise an object
    // already in the stage becomes his costume, so it must have been added before the crowd.
    if (plan.hidingPlace.empty()) return thief;
    thief.CasualCostume = stage.things.at(plan.hidingPlace);
    thief.CasualCostume->SetLayerRecursively(Layer::OutsideGlass);
    thief.CasualCostume->Add<game::HiddenThief>();
    return thief;
  }

  game::Thief& AddBoss(const PersonPlan& plan) {
    game::Thief& boss = BuildBoss(crowd, plan.look, plan.bossCostume);
    boss.waypoints = AddWaypoints(crowd, plan.run);
    boss.moveSpeed = plan.runSpeed;
    boss.bossDialogueType = static_cast<game::BossDialogueType>(level.dialogueBox);
    boss.BossVirtualCamera = AddCloseUp(plan);
    boss.turnOffVCam = true;
    return boss;
  }

  Object& AddCloseUp(const PersonPlan& boss) {
    // The offset turns with the boss. If he stands at the origin, turned by 180 degrees about the
    // vertical, the camera lands at z = -3.3, still on the side he faces.
    Object& closeUp = crowd.AddChild("CloseUp", boss.position + boss.rotation * kCloseUpPosition);
    // The target offset is purely vertical, so it needs no rotation as long as the boss is turned
    // only about the vertical.
    closeUp.LookAt(boss.position + kCloseUpTarget);
    // Switched off before the virtual camera is added, so that the close-up does not take over the
    // view while the level is being built.
    closeUp.SetActive(false);
    closeUp.Add<VirtualCamera>().blendDuration = kCloseUpBlendSeconds;
    closeUp.Add<CameraNoise>();
    return closeUp;
  }

  void Enlist(Component& character, const PersonPlan& plan) {
    Object& body = character.Host();
    plan.Place(body);
    wings.Hold(character);
    wings.Hold(body.Get<Collider>());
    if (plan.stroll.empty()) return;
    // The follower is not handed to Wings, so people can already stroll while their character
    // component is held back.
    auto& follower = body.Add<SplineFollower>();
    follower.spline = Spline(plan.stroll, plan.strollLoops);
    follower.speed = plan.strollSpeed;
    // A thief would stroll on, and give himself away, were he not stopped along with the civilians.
    if (plan.ducks && plan.runsOnCatchOf.empty()) {
      strollers.splineFollowers.push_back(follower);
    } else {
      // Those who do not duck, and civilians who wait for a certain catch, are left out of the
      // shared handler and get a tracker each.
      body.Add<game::SplineTracker>()._follower = follower;
    }
  }

  Stage& stage;
  const LevelPlan& level;
  Object& starter;
  Object& crowd;
  Wings& wings;
  game::SplineHandler& strollers;
};

}  // namespace

void BuildCrowd(Stage& stage, const LevelPlan& level, const SegmentPlan& segment, Object& starter) {
  CrowdBuilder builder(stage, level, starter);
  // Thieves first, since a civilian may wait for one of them.
  for (const PersonPlan& person : segment.people) {
    if (person.role != Role::Civilian) builder.AddThief(person);
  }
  for (const PersonPlan& person : segment.people) {
    if (person.role == Role::Civilian) builder.AddCivilian(person);
  }
}

void BuildWave(Object& parent, const SegmentPlan& segment, game::BonusThiefManager& manager,
               Director& glide) {
  for (const ChaserPlan& plan : segment.chasers) {
    game::BonusThief& chaser = BuildChaser(parent, plan.look);
    plan.Place(chaser.Host());
    chaser.manager = manager;
    chaser.chaseWaypoints = AddWaypoints(parent, plan.run);
    chaser.chaseSpeed = plan.speed;
    chaser.minStartDelay = plan.delay;
    // A planned delay of 1 second gives a range of 1 to 1.3 seconds, so chasers with equal delays
    // need not start in step.
    chaser.maxStartDelay = plan.delay + kStartDelayScatter;
  }
  auto& starter = glide.Host().Add<WaveStarter>();
  starter.manager = manager;
  glide.stopped.Add(starter, &WaveStarter::Arm);
}

}  // namespace content
