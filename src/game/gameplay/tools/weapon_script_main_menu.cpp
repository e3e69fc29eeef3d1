/*
 * Fires at a dummy on a timer and lets the dummy fall. `OnFrame` counts down and starts a shot,
 * which tells the `PlayerHitController` and then keeps the beam on the target until its time is
 * up. `canShoot` is false both without a target and during a shot, and the countdown rests while
 * it is.
 */
#include "game/gameplay/tools/weapon_script_main_menu.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/audio/audio_controller.h"
#include "game/gameplay/characters/hit_sound.h"
#include "game/gameplay/tools/weapon_identifier.h"

namespace game {
namespace {

constexpr float kFallDuration = 0.5f;

}  // namespace

void WeaponScriptMainMenu::OnEnable() {
  targetCollider = shootTarget ? shootTarget->Get<Collider>() : nullptr;
  canShoot = static_cast<bool>(targetCollider);
  if (!canShoot) return;
  currentWeapon = Host().Get<WeaponIdentifier>()->weaponType;
  autoShootTimer = initialShotDelay;
}

void WeaponScriptMainMenu::OnFrame() {
  if (!canShoot) return;
  autoShootTimer -= Time::Delta();
  if (autoShootTimer > 0) return;
  // Set before the shot but not counted down during it. With the default values shots start about
  // 1, 7 and 13 seconds after the enable: 1 of beam and 5 of waiting lie between them.
  autoShootTimer = autoShootInterval;
  PerformAutoShot();
}

void WeaponScriptMainMenu::OnDisable() {
  // The stopped routine can no longer end its beam, so that is done here; `OnEnable` sets
  // `canShoot` again.
  StopAllRoutines();
  canShoot = false;
  beam.Remove();
}

void WeaponScriptMainMenu::PerformAutoShot() {
  if (shootTarget && targetCollider) StartLaserSequence();
}

void WeaponScriptMainMenu::StartLaserSequence() {
  canShoot = false;
  beam.Fire(BeamSources.at(BeamSourceIndex), *FirePoint, Host());
  if (AnimatorParent) AnimatorParent->SendMessage(&PlayerHitController::OnHitByLaser, currentWeapon);
  Start(TrackTargetForDuration(shotDuration));
}

Routine WeaponScriptMainMenu::TrackTargetForDuration(float duration) {
  // Also ends early when the beam or the target disappears, and still lets the next shot come.
  for (float elapsed = 0; elapsed < duration && beam.Effect() && shootTarget && targetCollider;) {
    beam.Effect()->SetRotation(
        LookRotation(Normalized(targetCollider->WorldBounds().Center() - FirePoint->Position())));
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  beam.Stop();
  canShoot = true;
}

void PlayerHitController::OnFirstFrame() { _animator = Host().Get<Animator>(); }

void PlayerHitController::OnHitByLaser(WeaponType weapon) {
  AudioController::Instance->PlaySound(HitSound(weapon));
  _animator->SetBool("Fall", true);
  DelayedCall(kFallDuration, [this] { _animator->SetBool("Fall", false); });
}

void PlayerHitController::ResetPlayer() {
  _animator->SetBool("Fall", false);
  _animator->SetTrigger("Reset");
}

}  // namespace game
