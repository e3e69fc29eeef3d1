/*
 * Each call looks up its singleton at the moment it acts, so the delayed switch-on reads
 * `GameController::Instance` only when its timer has run out.
 */
#include "game/ui/swap_button_tweaker.h"

#include "game/core/game_controller.h"
#include "game/gameplay/tools/weapon_controller.h"

namespace game {

void SwapButtonTweaker::TurnOffSwapButton() { GameController::Instance->SwapButton->SetActive(false); }

void SwapButtonTweaker::TurnOnSwapButton(float timer) {
  DelayedCall(timer, [] { GameController::Instance->SwapButton->SetActive(true); });
}

void SwapButtonTweaker::TurnOffWeaponController() { WeaponController::instance->SetCanShoot(false); }

}  // namespace game
