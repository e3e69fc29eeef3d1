/*
 * Unlocks and selects an item once its ad has been granted, and runs the countdown that closes the
 * offer and brings up the hands.
 */
#include "game/gameplay/tools/ad_equip_button.h"

#include "engine/ui/image.h"
#include "game/core/controller.h"
#include "game/core/level_controller.h"
#include "game/core/player_prefs_controller.h"
#include "game/ui/gameplay_ui_panel.h"

namespace game {
namespace {

constexpr float kShrinkDuration = 0.3f;

}  // namespace

bool AdEquipButton::IsItemLocked() const {
  return (isWeapon ? PlayerPrefsController::GetWeaponUnlocked(index)
                   : PlayerPrefsController::GetScannerUnlocked(index)) == 0;
}

void AdEquipButton::OnProgressionAdClick() {
  Controller::RewardedVideo({this, &AdEquipButton::OnAdResult}, "RewardProgressionBtn");
  // Hides the offer before the ad's result is known. `fill` is left alone, since its completion
  // still has to bring up the hands.
  Host().SetActive(false);
}

void AdEquipButton::OnAdResult(bool granted) {
  // An ad that was not granted leaves the saved unlocks and selection as they were.
  if (!granted) return;
  if (isWeapon) {
    PlayerPrefsController::SetWeaponUnlocked(index);
    // Unlocking alone would not equip the item: `EquipableManager` reads the selected index when
    // it is next enabled.
    PlayerPrefsController::SetSelectedWeapon(index);
  } else {
    PlayerPrefsController::SetScannerUnlocked(index);
    PlayerPrefsController::SetSelectedScanner(index);
  }
}

void AdEquipButton::StartFill() {
  // Coming back from the pause panel shows the button again.
  if (fill.IsActive()) return;
  fill = Tweens().FillAmount(fillImage, 0, fillDuration).With(Ease::Linear).OnComplete([this] {
    Tweens().Scale(Host(), kZero, kShrinkDuration).With(Ease::OutBack);
    Host().SetActive(false);
    BringUpHands();
  });
}

void BringUpHands() {
  if (LevelController::Instance->LevelInPlay().bonusLevel) {
    GameplayUiPanel::Instance->ActivateOnlyWeapon();
  } else {
    GameplayUiPanel::Instance->ActivateObjectsAfterDelay();
  }
}

}  // namespace game
