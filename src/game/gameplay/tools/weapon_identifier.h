#pragma once

#include "game/gameplay/tools/weapon_type.h"
#include "game/prelude.h"

namespace game {

/// Says which weapon a model is.
class WeaponIdentifier : public Component {
 public:
  WeaponType weaponType = WeaponType::Laser;
};

}  // namespace game
