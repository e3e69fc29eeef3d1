/*
 * Gives the text names of screens and buttons.
 */
#include "game/ui/game_state.h"

#include <array>

namespace game {

std::string_view NameOf(GameState state) {
  static constexpr std::array kNames{
      "Play",          "Pause",    "Setting",          "MainMenu",    "ScannerSelect", "WeaponSelect",
      "LevelComplete", "GameOver", "ToNextCheckpoint", "GameplayHUD", "MapsMenu"};
  // The state's number is the index, so the names must keep the enum's order; `at` throws beyond
  // the end.
  return kNames.at(static_cast<size_t>(state));
}

std::string_view NameOf(Buttons button) { return button == Buttons::Gameplay ? "Gameplay" : "Settings"; }

}  // namespace game
