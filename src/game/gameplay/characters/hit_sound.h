#pragma once

#include "game/audio/sound_effect.h"
#include "game/gameplay/tools/weapon_type.h"

namespace game {

/// The sound of a person being hit; `None` for a value that is no weapon.
constexpr SoundEffect HitSound(WeaponType weapon) {
  switch (weapon) {
    case WeaponType::Laser:
    case WeaponType::Electric:
      return SoundEffect::Electric;
    case WeaponType::Plasma:
    case WeaponType::Ice:
      return SoundEffect::IceWeapon;
    case WeaponType::Fire:
      return SoundEffect::FireWeapon;
  }
  return SoundEffect::None;
}

}  // namespace game
