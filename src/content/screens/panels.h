#pragma once

#include "content/game_scene.h"
#include "content/screens/catalogue.h"
#include "content/screens/widgets.h"

namespace game {
class LevelComplete;
class SettingBar;
class Smoothclose;
}  // namespace game

// The builders behind `BuildScreens`, one to a file.
namespace content {

/// What the builders share.
struct Screens {
  const GameScene& scene;
  game::UIController& ui;
  game::Smoothclose& closer;
  Object& canvas;
  Catalogue catalogue;
};

/// Returns the menu's settings bar, whose switches other panels repeat.
game::SettingBar& BuildMainMenu(const Screens& screens);
void BuildWeaponLoadout(const Screens& screens);
void BuildScannerLoadout(const Screens& screens);
void BuildHud(const Screens& screens);
/// After the HUD.
void BuildDialogueBoxes(const Screens& screens);
void BuildSettings(const Screens& screens, game::SettingBar& bar);
void BuildPause(const Screens& screens, game::SettingBar& bar);
void BuildGameOver(const Screens& screens);
void BuildLevelComplete(const Screens& screens);
void BuildLoadingOverlay(const GameScene& scene);

// Parts of those.
Object& AddLevelPills(const Screens& screens, Object& menu);
game::SettingBar& AddSettingsBar(const Screens& screens, Object& parent);
/// The bar's three switches once more, side by side.
void AddSwitches(Object& parent, const Place& place, game::SettingBar& bar);
void AddOffers(const Screens& screens, Object& hud);
void AddTutorialHints(const GameScene& scene, Object& hud, Vec2 swapButtonCenter);
Object& AddGauge(const GameScene& scene, Object& parent, const Place& place);
/// Switched off.
Object& AddRateUs(Object& parent, game::LevelComplete& levelComplete);

}  // namespace content
