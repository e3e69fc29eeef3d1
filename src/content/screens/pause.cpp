/*
 * Builds the pause panel, whose switches mirror the settings bar and whose two buttons report to
 * the UI controller. The bar must be complete beforehand, because the switches take its buttons
 * and icons as they are made.
 */
#include "content/screens/panels.h"
#include "game/ui/ui_controller.h"

namespace content {

void BuildPause(const Screens& screens, game::SettingBar& bar) {
  Object& panel = AddScreen(screens.canvas, "PausePanel");
  screens.ui.pauseMenuPanel = panel;
  Object& card = AddCard(panel, "PAUSED", {840, 900});
  AddSwitches(card, At(kTop, {0, -260}, {}), bar);
  AddTextButton(card, "QuitToMenuButton", At(kTop, {0, -490}, {664, 150}), "Main menu", kOff)
      .onClick.Add(screens.ui, &game::UIController::OnQuitToMainMenuButtonPressed);
  AddTextButton(card, "ResumeButton", At(kBottom, {0, 180}, {664, kWideButton.y}), "RESUME")
      .onClick.Add(screens.ui, &game::UIController::OnResumeButtonPressed);
}

}  // namespace content
