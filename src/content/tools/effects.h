#pragma once

#include "engine/scene/prefab.h"

namespace game {
enum class WeaponType;
}

namespace content {

/// Fires along its forward axis until its two controllers are told to stop.
engine::Prefab Beam(game::WeaponType type);

// These two play whenever they are switched on, and then switch themselves off.
/// Big enough to hide a person who stands at its middle.
engine::Prefab SmokePuff();
engine::Prefab CoinSparkle();

/// A few centimetres long, since the cash burst enlarges it.
engine::Prefab Banknote();

}  // namespace content
