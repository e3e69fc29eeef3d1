#pragma once

#include "content/game_scene.h"

namespace content {

/// Canvases of the game scene are drawn in this order.
inline constexpr int kScreensSortOrder = 0;
inline constexpr int kLoadingSortOrder = 50;

/// Builds the menus, the HUD and the end panels, and wires them to the scene's controllers. The hands must
/// have been built.
void BuildScreens(const GameScene& scene);

}  // namespace content
