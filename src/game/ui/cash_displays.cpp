/*
 * Shows the balance as a draining bar, as plain text or as a running count between two amounts.
 */
#include "game/ui/cash_displays.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void CashBar::OnCreate() {
  if (!Instance) Instance = this;
}

void CashBar::UpdateCash() {
  // At least 1, since `UpdateFill` divides by it.
  maxCash = std::max(CashManager::Cash(), 1);
  UpdateFill();
}

void CashBar::UpdateFill() {
  // Cash earned past the full mark leaves the bar full; 50 left of 200 gives 0.25.
  if (fillBar)
    fillBar->fillAmount = static_cast<float>(std::clamp(CashManager::Cash(), 0, maxCash)) / maxCash;
}

void CashUpdate::OnEnable() {
  CashText = Host().Get<Label>();
  CashText->text = std::to_string(CashManager::Cash());
}

Tween CountCashUp(TweenMaker tweens, Ref<Label> label, CashManager::Gain gain, float duration) {
  // The share is tweened, not the amount, because a float cannot hold a large balance exactly.
  return tweens.Value(0, 1, duration, [label, gain](float share) {
    // Halfway from 100 to 105 is 102.5, shown as 103.
    const double amount = std::lerp(static_cast<double>(gain.start), gain.end, static_cast<double>(share));
    if (label) label->text = std::to_string(std::llround(std::ceil(amount)));
  });
}

}  // namespace game
