#pragma once

#include "content/game_scene.h"

// The builders behind `BuildMeta`, one to a file. Each fills in an object that is still under construction.
namespace game {
class LevelController;
class MetaBasesManager;
class UIController;
}  // namespace game

namespace content {

/// The sea, the camera and the four bases. Returns the bases' holder.
Object& BuildBuildingSite(Object& site);
/// The manager of those bases, its helicopter and the panel that spends the cash.
void BuildBuildScreen(Object& screen, Object& bases, game::LevelController& levels);
void AddHelicopter(Object& parent, game::MetaBasesManager& manager);
/// The bases that it shows go into `world`, which comes and goes with the panel.
void BuildCarousel(Object& panel, Object& world, game::UIController& ui);
void BuildMap(Object& map, game::LevelController& levels);

}  // namespace content
