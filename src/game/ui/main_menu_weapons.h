#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class UIWeaponItem;

/// The menu's display of the chosen weapon.
class MainMenuWeapons : public Component {
 public:
  /// One model per weapon index.
  std::vector<Ref<Object>> Weapons;
  int CurrentWeaponIndex = 0;
  /// Has the trigger "Reset".
  Ref<engine::Animator> Animator;

  void OnWeaponItemSelected(Ref<UIWeaponItem> weaponItem);
  /// Shows only the model at `CurrentWeaponIndex`.
  void ActivateWeapons();

 private:
  /// Reads the saved selection, but switches no model.
  void OnEnable() override;
};

}  // namespace game
