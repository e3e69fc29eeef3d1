#pragma once

#include "game/prelude.h"

namespace game {

/// Offers a locked item for a rewarded ad. When its fill has run out the hands come up, pressed or not.
class AdEquipButton : public Component {
 public:
  bool isWeapon = false;
  int index = 0;
  Ref<Image> fillImage;
  float fillDuration = 2.5f;

  bool IsItemLocked() const;
  void OnProgressionAdClick();
  void StartFill();

 private:
  void OnAdResult(bool granted);

  Tween fill;
};

/// Brings up the weapon alone on a bonus level, and both tools on any other.
void BringUpHands();

}  // namespace game
