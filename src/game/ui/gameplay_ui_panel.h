#pragma once

#include "game/prelude.h"

namespace game {

/// The player's hands: brings the scanner and the weapon in once per level, swaps them and takes them away.
class GameplayUiPanel : public Component {
 public:
  static inline Ref<GameplayUiPanel> Instance;

  /// The equipment's object, switched on with the hands.
  Ref<Object> equipableManager;
  Ref<Object> plate;
  Ref<Button> SwapButton;
  Ref<Object> scanner;
  Ref<Object> weapon;
  float swapDuration = 0.5f;

  // Local positions and Euler angles, in hand and put away.
  Vec3 scannerActivePosition{0, 0, 0};
  Vec3 scannerActiveRotation{0, 30, 0};
  Vec3 scannerInactivePosition{-0.5f, -0.2f, 0.3f};
  Vec3 scannerInactiveRotation{60, -40, -25};
  Vec3 weaponActivePosition{0, 0, 0};
  Vec3 weaponActiveRotation{0, 30, 0};
  Vec3 weaponInactivePosition{0.5f, -0.2f, 0.3f};
  Vec3 weaponInactiveRotation{60, -40, -25};

  /// Brings in both tools, at once despite the name, and gives the player control.
  void ActivateObjectsAfterDelay();
  /// Brings in the weapon alone. Only the first call of this or the above has any effect.
  void ActivateOnlyWeapon();
  /// Ignored while a swap is under way.
  void SwapObjects();
  /// Starts at once to shrink the hands away, for the rest of the level.
  void DeActivateAfterDelay();
  void DeActivateObjects() { SetHandsActive(false); }

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;

  void SetHandsActive(bool on);
  void ShowAtNoSize();
  void AddSwapMove(Sequence swap, Ref<Object> tool, Vec3 position, Vec3 rotation);

  bool firstTime = true;
  bool isSwapping = false;
};

}  // namespace game
