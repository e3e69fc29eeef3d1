#pragma once

#include "game/prelude.h"

namespace game {

/// Lets a cut-scene's signals switch the swap button and stop the shooting.
class SwapButtonTweaker : public Component {
 public:
  void TurnOffSwapButton();
  /// After `timer` seconds of unscaled time.
  void TurnOnSwapButton(float timer);
  void TurnOffWeaponController();
};

}  // namespace game
