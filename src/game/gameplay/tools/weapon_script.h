#pragma once

#include <string>
#include <vector>

#include "game/gameplay/tools/muzzle_beam.h"
#include "game/gameplay/tools/weapon_type.h"
#include "game/prelude.h"

namespace game {

class WeaponController;

/// A weapon in play: shoots the person under a tap. Its object also carries a `WeaponIdentifier`.
class WeaponScript : public Component {
 public:
  Ref<WeaponController> weaponController;
  Ref<Object> FirePoint;  ///< The muzzle, which is kept aimed.
  Ref<Camera> Cam;
  float MaxLength = 100;
  std::vector<Prefab> BeamSources;
  // The tags of the colliders that can be shot.
  std::string targetTag = "Thief";
  std::string CivilianTag = "Civilian";
  std::string BonusThiefTag = "BonusThief";
  float shotDuration = 0.5f;
  /// Each shot turns this to look at the hit and then by -110 degrees about its own x axis.
  Ref<Object> ParentObject;

 private:
  /// A shot that has not ended yet.
  struct Shot {
    Ref<Collider> target;
    bool atChaser = false;
  };

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  void HandleTouchInput();
  void AimLaser();
  void RotateToTarget(Vec3 target);
  void TryShoot(Vec2 screenPosition);
  /// False for something that cannot be shot.
  bool Strike(Object& target);
  Routine StopLaserAfterDelay(Ref<Collider> target);
  void EndOldestShot();

  MuzzleBeam beam;
  std::vector<Shot> shots;
  int BeamSourceIndex = 0;
  WeaponType currentWeapon = WeaponType::Laser;
  bool civilianhit = false;
};

}  // namespace game
