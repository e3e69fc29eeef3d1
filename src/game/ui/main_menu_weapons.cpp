/*
 * Keeps the menu's weapon model in step with the item picked in the weapon panel, by way of
 * `CurrentWeaponIndex`.
 */
#include "game/ui/main_menu_weapons.h"

#include "engine/animation/animator.h"
#include "game/core/player_prefs_controller.h"
#include "game/ui/weapon_selection_panel.h"

namespace game {

void MainMenuWeapons::OnEnable() { CurrentWeaponIndex = PlayerPrefsController::GetSelectedWeapon(); }

void MainMenuWeapons::OnWeaponItemSelected(Ref<UIWeaponItem> weaponItem) {
  if (!weaponItem) return;
  CurrentWeaponIndex = weaponItem->WeaponIndex;
  Animator->SetTrigger("Reset");
  ActivateWeapons();
}

void MainMenuWeapons::ActivateWeapons() {
  for (const Ref<Object> weapon : Weapons) SetActiveIfSet(weapon, false);
  // An index without a model leaves all of them hidden, as the loop above has switched them off.
  if (CurrentWeaponIndex >= 0 && CurrentWeaponIndex < std::ssize(Weapons))
    SetActiveIfSet(Weapons[CurrentWeaponIndex], true);
}

}  // namespace game
