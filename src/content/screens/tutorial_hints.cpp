/*
 * Builds the three tutorial hints over the HUD and gives each to the controller or script that
 * shows it. The hints and the holder around them all start switched off, so a hint is seen only
 * when both it and the holder are on.
 */
#include "content/screens/panels.h"
#include "game/core/game_controller.h"
#include "game/core/tutorial_controller.h"
#include "game/core/tutorial_script.h"

namespace content {
namespace {

/// Covers the HUD, switched off, with its advice high above the crowd.
Object& AddHint(Object& parent, std::string name, std::string advice, std::string sprite) {
  Object& hint = AddRect(parent, std::move(name));
  hint.SetActive(false);
  Object& bubble = AddPanel(hint, "Bubble", At(kTop, {0, -490}, {900, 210}), kInk, 64).Host();
  // The inset of 8 leaves a dark rim of the bubble around the paper.
  AddPanel(bubble, "Paper", Stretched({8, 8}), kPaper, 56);
  AddImage(bubble, "Icon", At(kMiddleLeft, {130, 0}, {180, 160}), std::move(sprite));
  AddParagraph(bubble, "Advice", Stretched({130, 24}, {100, 0}), std::move(advice), 64);
  PopInWhenShown(bubble);
  return hint;
}

}  // namespace

void AddTutorialHints(const GameScene& scene, Object& hud, Vec2 swapButtonCenter) {
  Object& hints = AddRect(hud, "TutorialHints");
  hints.SetActive(false);
  scene.tutorialController->TutorialObject = hints;

  Object& find =
      AddHint(hints, "FindThiefPanel", "Drag the scanner up\nto find the thief!", "scanner_classic");
  Bob(AddImage(find, "Hand", At(kMiddle, {130, -400}, {170, 206}), "hand").Host(), {-60, 280}, 0.9f);
  scene.tutorialScript->FindThiefPanel = find;

  scene.tutorialScript->ZapPanel =
      AddHint(hints, "ZapPanel", "Tap the thief to zap!\nSpare everyone else.", "thief");

  Object& swap = AddHint(hints, "SwapHint", "Spotted the thief?\nSwap to your zapper!", "weapon_laser");
  // The button's centre must be measured from the HUD's lower left corner, the anchor used here.
  // The arrow starts 230 above it and bobs 60 higher.
  Bob(AddImage(swap, "Arrow", At(kBottomLeft, swapButtonCenter + Vec2(0, 230), {130, 160}), "arrow").Host(),
      {0, 60}, 0.4f);
  // Receives the whole hint, bubble included, not just the arrow image.
  scene.gameController->Arrow = swap;
}

}  // namespace content
