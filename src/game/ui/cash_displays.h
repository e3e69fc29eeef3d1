#pragma once

#include "game/core/player_prefs_controller.h"
#include "game/prelude.h"

namespace game {

/// A bar that is full when it is shown and drains as cash is spent.
class CashBar : public Component {
 public:
  static inline Ref<CashBar> Instance;

  Ref<Image> fillBar;

  /// Makes the present balance the full mark.
  void UpdateCash();
  void UpdateFill();

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateCash(); }
  void OnFrame() override { UpdateFill(); }

  int maxCash = 1;
};

/// Writes the balance into its object's label each time it is enabled.
class CashUpdate : public Component {
 private:
  void OnEnable() override;

  Ref<Label> CashText;
};

/// Counts `label`, if it is set, through a gain, rounding up.
Tween CountCashUp(TweenMaker tweens, Ref<Label> label, CashManager::Gain gain, float duration);

}  // namespace game
