#pragma once

#include <string_view>

namespace game {

/// The screens. `Play` and `ToNextCheckpoint` have no panel.
enum class GameState {
  Play,
  Pause,
  Setting,
  MainMenu,
  ScannerSelect,
  WeaponSelect,
  LevelComplete,
  GameOver,
  ToNextCheckpoint,
  GameplayHUD,
  MapsMenu,
};

enum class Buttons { Gameplay, Settings };

// The enumerator's name.
std::string_view NameOf(GameState state);
std::string_view NameOf(Buttons button);

}  // namespace game
