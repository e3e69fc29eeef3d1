#pragma once

#include <string_view>
#include <vector>

#include "game/gameplay/characters/characters.h"
#include "game/gameplay/tools/weapon_type.h"
#include "game/prelude.h"

namespace game {

/// A bystander, who screams and runs or ducks when a thief is caught. Shooting one loses the level.
class Civilian : public Characters {
 public:
  /// The body that moves and turns. Without it the component disables itself.
  Ref<Object> civilian;
  std::vector<Ref<Object>> waypoints;
  float moveSpeed = 2.5f;
  float stopDistance = 0.1f;
  /// Ducks, when there is nowhere to run.
  bool loopDuck = true;
  /// Reacts only when a `CivilianRunController` says so.
  bool manualRun = false;
  bool isMale = false;
  Ref<Animator> animator;
  Ref<Animator> skeletonAnimator;
  // These four flash in turn with the skeleton.
  Ref<Object> body;
  Ref<Object> Head;
  Ref<Object> Face;
  Ref<Object> CasualCostume;
  Ref<Object> SkeletonCostume;
  /// Half a period of the flash.
  float delay = 0.2f;

  /// Has been shot.
  void OnFound(WeaponType weaponType);
  /// Reacts as to a caught thief, whatever `manualRun` says.
  void HandleManualRun();
  /// Sets off along the waypoints, and leaves the scene at the last.
  void runController();
  void SetLayerRecursively(Ref<Object> obj, Layer newLayer);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void HandleThiefKilledEvent();
  Routine RunOff();
  void Die();
  Routine Flash();
  void ShowSkeleton(bool shown);
  void SetAnimatorBool(std::string_view parameter, bool value);

  RoutineHandle run;
  Ref<SplineFollower> splineFollower;
  bool isDead = false;
};

}  // namespace game
