#pragma once

#include <functional>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Shrinks a screen's items away on the way to the next screen. `RestoreOnShow` brings them back.
class Smoothclose : public Component {
 public:
  /// The main menu's items.
  std::vector<Ref<Object>> objectToClose;
  /// Optional.
  Ref<Image> fadeImage;
  std::vector<Ref<Object>> ScannerObjectstoClose;
  std::vector<Ref<Object>> WeaponsObjectstoClose;
  float scaleDuration = 0.5f;
  Ease easeType = Ease::OutCubic;

  /// From the main menu to the loadout panel chosen with `UIController::SetPanel`.
  void ScaleAllToZero();
  void BacktoMenufromWeapon();
  void BacktoMenufromScanner();
  /// From the main menu to the HUD, which shows at once.
  void CloseObjects();

 private:
  void ShrinkThen(const std::vector<Ref<Object>>& items, std::function<void()> next);

  Tween closing;
};

/// Goes on a panel. Whenever that is shown again, its items are at full size and as switched on as they were
/// when it was hidden.
class RestoreOnShow : public Component {
 public:
  std::vector<Ref<Object>> items;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<Object>> shownItems;
};

}  // namespace game
