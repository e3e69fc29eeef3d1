#pragma once

#include <vector>

#include "game/gameplay/tools/muzzle_beam.h"
#include "game/gameplay/tools/weapon_type.h"
#include "game/prelude.h"

namespace game {

/// A weapon on show, which fires at a dummy by itself. Its object also carries a `WeaponIdentifier`.
class WeaponScriptMainMenu : public Component {
 public:
  Ref<Object> FirePoint;
  std::vector<Prefab> BeamSources;
  float shotDuration = 1;
  Ref<Object> shootTarget;  ///< Carries a `Collider`; without one nothing is fired.
  float initialShotDelay = 1;
  /// From the end of one shot to the next.
  float autoShootInterval = 5;
  Ref<Object> AnimatorParent;  ///< Its `PlayerHitController` hears of each hit.

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  void PerformAutoShot();
  void StartLaserSequence();
  Routine TrackTargetForDuration(float duration);

  bool canShoot = true;
  float autoShootTimer = 0;
  MuzzleBeam beam;
  int BeamSourceIndex = 0;
  Ref<Collider> targetCollider;
  WeaponType currentWeapon = WeaponType::Laser;
};

/// The dummy, which falls for a moment when it is hit. Its object carries its `Animator`.
class PlayerHitController : public Component {
 public:
  void OnHitByLaser(WeaponType weapon);
  void ResetPlayer();

 private:
  void OnFirstFrame() override;

  Ref<Animator> _animator;
};

}  // namespace game
