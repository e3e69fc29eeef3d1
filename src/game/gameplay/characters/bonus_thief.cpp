/*
 * Ties a chaser to its manager: it registers while enabled, starts after a random delay, and
 * reports its arrival at the end of its waypoints.
 */
#include "game/gameplay/characters/bonus_thief.h"

#include "engine/base/random.h"
#include "game/audio/audio_controller.h"
#include "game/gameplay/characters/bonus_thief_manager.h"
#include "game/gameplay/characters/hit_sound.h"

namespace game {

void BonusThief::OnEnable() {
  if (HasManager()) manager->RegisterThief(this);
}

void BonusThief::OnDisable() {
  if (manager) manager->UnregisterThief(this);
}

void BonusThief::StartChase() { SetOffAfter(Random().Range(minStartDelay, maxStartDelay)); }

void BonusThief::OnArrival() { manager->OnEnemyReachedEnd(this); }

void BonusThief::Kill(WeaponType weapontype) {
  // Plasma is the exception to HitSound, which would give it the ice sound.
  const SoundEffect sound = weapontype == WeaponType::Plasma ? SoundEffect::FireWeapon : HitSound(weapontype);
  // A value without a sound is no weapon, so the chaser lives on.
  if (sound == SoundEffect::None) return;
  Die();
  AudioController::Instance->PlaySound(sound);
}

}  // namespace game
