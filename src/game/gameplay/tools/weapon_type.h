/*
 * Lists the weapon kinds, by which a hit's sound is chosen.
 */
#pragma once

namespace game {

enum class WeaponType { Laser, Plasma, Fire, Electric, Ice };

}  // namespace game
