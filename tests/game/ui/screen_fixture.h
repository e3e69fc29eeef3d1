/*
 * Sets up what the screen tests share: a level controller that is switched off but supplies level
 * data, and a screen controller with empty panels. Both are reached through their static Instance,
 * which the constructor has ready before a derived fixture's members are built.
 */
#pragma once

#include "engine/ui/builder.h"
#include "game/audio/audio_fixture.h"
#include "game/core/level_controller.h"
#include "game/core/player_prefs_controller.h"
#include "game/gameplay/tools/weapon_controller.h"
#include "game/ui/ui_controller.h"

namespace game {

/// A screen controller with a few bare panels, and a level table whose controller never runs.
class WithScreens : public WithAudio {
 protected:
  WithScreens() {
    Build([](Object& root) {
      root.SetActive(false);
      // Set by hand, because the object is inactive and will not start by itself. Levels()
      // dereferences it on the next line, so this must come first.
      LevelController::Instance = root.Add<LevelController>();
      Levels().weaponController = root.Add<WeaponController>();
    });
    // Tests depend on these numbers: three thieves give three icons, 12.5 exposes rounding, and
    // 1500 is the base of the rewards.
    Levels().levels = {{.totalthieves = 3, .levelThiefCash = 12.5f, .totalLevelCash = 1500}};
    Build([](Object& root) {
      auto& screens = root.Add<UIController>();
      screens.mainMenuPanel = root.AddChild("Menu");
      screens.gameplayHudPanel = root.AddChild("Hud");
      screens.weaponSelectPanel = root.AddChild("Weapons");
      screens.gameOverPanel = root.AddChild("GameOver");
      screens.CompletePanel = root.AddChild("Complete");
      screens.PlayButton = root.AddChild("Play");
      screens.LevelCompleteCash = AddText(root);
      screens.LevelRewardText = AddText(root);
      screens.smokeVFXSource = Blank("Smoke");
      screens.smokePoolSize = 1;
    });
    Step();
  }

  static LevelController& Levels() { return *LevelController::Instance; }
  static UIController& Screens() { return *UIController::Instance; }
  // Makes a prefab that adds nothing to its object, so instances can be told only by name.
  static Prefab Blank(std::string name) {
    return {std::move(name), [](Object&) {}};
  }
  static Label& AddText(Object& parent) { return AddLabel(parent, "Text", Stretched(), "", 40); }
  static Image& AddIcon(Object& parent) { return AddImage(parent, "Icon", Stretched(), ""); }
};

}  // namespace game
