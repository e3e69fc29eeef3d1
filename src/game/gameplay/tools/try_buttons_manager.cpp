/*
 * Shows one random offer among the buttons whose item is still locked; with none to show, the
 * hands come up after three seconds.
 */
#include "game/gameplay/tools/try_buttons_manager.h"

#include "engine/base/random.h"
#include "game/core/player_prefs_controller.h"
#include "game/gameplay/tools/ad_equip_button.h"

namespace game {
namespace {

constexpr float kHandsDelay = 3;

}  // namespace

void TryButtonsManager::CheckEquipableStatus() {
  if (PlayerPrefsController::GetIsFirstLaunch() == 1) return;
  while (!ShowOffer()) {
    // Bounds the retries: a `maxlimit` of 2 allows three tries.
    if (maxlimit <= 0) return DelayedCall(kHandsDelay, BringUpHands);
    --maxlimit;
  }
}

bool TryButtonsManager::ShowOffer() {
  std::vector<Ref<AdEquipButton>> candidates = TryButtons;
  // Works on a copy, so `TryButtons` keeps its full list.
  std::erase_if(candidates, [](Ref<AdEquipButton> button) { return !button || !button->IsItemLocked(); });
  if (candidates.empty()) return false;
  candidates[Random().Index(static_cast<int>(candidates.size()))]->Host().SetActive(true);
  return true;
}

}  // namespace game
