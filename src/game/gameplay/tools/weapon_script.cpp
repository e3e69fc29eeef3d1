/*
 * Fires one shot for a tap that lands on somebody. `OnFrame` hands a fresh touch to `TryShoot`,
 * whose ray finds a collider, and `Strike` tells the person according to its tag. The gate in
 * `WeaponController` then stays shut while the beam burns, and `shots` remembers what was hit.
 * `EndOldestShot` stops the beam and decides about the gate, whether the time is up or the weapon
 * is put away.
 */
#include "game/gameplay/tools/weapon_script.h"

#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "game/audio/vibration_manager.h"
#include "game/gameplay/characters/bonus_thief.h"
#include "game/gameplay/characters/civilian.h"
#include "game/gameplay/characters/thief.h"
#include "game/gameplay/characters/thief_manager.h"
#include "game/gameplay/tools/weapon_controller.h"
#include "game/gameplay/tools/weapon_identifier.h"

namespace game {
namespace {

constexpr Vec3 kPivotTilt{-110, 0, 0};

}  // namespace

void WeaponScript::OnFirstFrame() { currentWeapon = Host().Get<WeaponIdentifier>()->weaponType; }

void WeaponScript::OnFrame() {
  HandleTouchInput();
  AimLaser();
}

void WeaponScript::OnDisable() {
  // Put away during a shot, it would otherwise leave the gate shut and the beam on.
  StopAllRoutines();
  while (!shots.empty()) EndOldestShot();
}

void WeaponScript::HandleTouchInput() {
  if (Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  if (touch.phase == TouchPhase::Began && !EventSystem::IsTouchOverUi(touch.fingerId))
    TryShoot(touch.position);
}

// Without a touch the muzzle follows the centre of the screen. A ray that meets nothing still
// gives a point to aim at, `MaxLength` along it.
void WeaponScript::AimLaser() {
  if (!Cam) return;
  const Ray ray =
      Cam->ScreenPointToRay(Input::Touches().empty() ? Screen::Center() : Input::Touches().front().position);
  const std::optional<RayHit> hit = Raycast(ray, MaxLength);
  RotateToTarget(hit ? hit->point : ray.At(MaxLength));
}

void WeaponScript::RotateToTarget(Vec3 target) { FirePoint->LookAt(target); }

void WeaponScript::TryShoot(Vec2 screenPosition) {
  if (!weaponController->canShoot() || !weaponController->_isActive) return;
  const std::optional<RayHit> hit = Raycast(Cam->ScreenPointToRay(screenPosition), MaxLength);
  // When `Strike` returns false the tap costs nothing: no beam, and the gate stays open.
  if (!hit || !Strike(hit->collider->Host())) return;
  ParentObject->LookAt(hit->point);
  ParentObject->Rotate(kPivotTilt);
  weaponController->SetCanShoot(false);
  AimLaser();
  beam.Fire(BeamSources.at(BeamSourceIndex), *FirePoint, Host());
  Start(StopLaserAfterDelay(hit->collider));
}

bool WeaponScript::Strike(Object& target) {
  if (target.tag == targetTag) {
    if (const Ref<Thief> thief = target.Get<Thief>()) thief->onHit(currentWeapon);
    VibrationManager::Instance->PlayShoot();
  } else if (target.tag == BonusThiefTag) {
    if (const Ref<BonusThief> chaser = target.Get<BonusThief>()) chaser->Kill(currentWeapon);
  } else if (target.tag == CivilianTag) {
    if (const Ref<Civilian> civilian = target.Get<Civilian>()) civilian->OnFound(currentWeapon);
    civilianhit = true;
  } else {
    return false;
  }
  return true;
}

Routine WeaponScript::StopLaserAfterDelay(Ref<Collider> target) {
  // The tag is noted now, because the collider may be gone when the shot ends.
  shots.push_back({.target = target, .atChaser = target->Host().tag == BonusThiefTag});
  co_await Seconds(shotDuration);
  EndOldestShot();
}

void WeaponScript::EndOldestShot() {
  const Shot shot = shots.front();
  shots.erase(shots.begin());
  beam.Stop();
  if (shot.target) shot.target->SetEnabled(false);
  // With no thief left, or once `civilianhit` is set, a shot at a thief or civilian leaves the
  // gate shut. A shot at the chaser opens it in both cases, though `canShoot()` stays false after
  // `CeaseFire`.
  if (!shot.atChaser && (ThiefManager::noReamining || ThiefManager::RemainingEnemies() == 0)) {
    weaponController->SetCanShoot(false);
  } else if (shot.atChaser || !civilianhit) {
    weaponController->SetCanShoot(true);
  }
}

}  // namespace game
