#pragma once

#include "content/game_scene.h"

namespace content {

/// Adds the building screen, the map and the menu's carousel of bases, and wires them to the controllers.
/// Each is an empty shell until it is first shown, so a reload pays nothing for them.
void BuildMeta(const GameScene& scene);

}  // namespace content
