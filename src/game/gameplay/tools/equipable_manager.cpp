/*
 * Turns the saved indices into visible models and passes the tool in hand on to the scanner and
 * the weapon. A change of tool has two steps: `toolInHand` is set first, then `UseEquipable`
 * applies it. `selectedScanner` is derived from `currentScannerIndex`, so whatever changes the
 * index must call `ResolveScanner` afterwards.
 */
#include "game/gameplay/tools/equipable_manager.h"

#include "game/audio/audio_controller.h"
#include "game/core/game_controller.h"
#include "game/core/player_prefs_controller.h"
#include "game/gameplay/tools/scanner_controller.h"
#include "game/gameplay/tools/weapon_controller.h"
#include "game/ui/gameplay_ui_panel.h"

namespace game {
namespace {

// With three models, 0 to 2 give a model, while -1 and 3 give an empty reference.
Ref<Object> ModelAt(const std::vector<Ref<Object>>& models, int index) {
  return index >= 0 && index < std::ssize(models) ? models[index] : nullptr;
}

// All go off before one goes on, so a model listed under two indices still ends up showing.
void ShowOnly(const std::vector<Ref<Object>>& models, int index) {
  for (const Ref<Object> model : models) SetActiveIfSet(model, false);
  SetActiveIfSet(ModelAt(models, index), true);
}

}  // namespace

void EquipableManager::OnCreate() {
  if (!Instance) Instance = this;
  ReadSavedSelection();
}

void EquipableManager::OnEnable() {
  ReadSavedSelection();
  UseScannerOnly();
}

void EquipableManager::ReadSavedSelection() {
  currentScannerIndex = PlayerPrefsController::GetSelectedScanner();
  currentWeaponIndex = PlayerPrefsController::GetSelectedWeapon();
  // With empty hands no level could be won, and nothing would tell the player why.
  if (!SelectedScanner()) currentScannerIndex = 0;
  if (!SelectedWeapon()) currentWeaponIndex = 0;
  // If slot 0 has no model either, the scanner resolves to an empty reference, which
  // `UseEquipable` allows for.
  ResolveScanner();
}

void EquipableManager::ResolveScanner() {
  const Ref<Object> model = SelectedScanner();
  selectedScanner = model ? model->GetInParent<IScanner>() : nullptr;
}

// The index is kept even when it has no model. Nothing is saved here, so the next enable goes back
// to the stored choice.
void EquipableManager::EquipScanner(int num) {
  ShowOnly(availableScanners, num);
  currentScannerIndex = num;
  ResolveScanner();
}

void EquipableManager::EquipWeapon(int num) {
  ShowOnly(availableWeapons, num);
  currentWeaponIndex = num;
}

Ref<Object> EquipableManager::SelectedScanner() const {
  return ModelAt(availableScanners, currentScannerIndex);
}

Ref<Object> EquipableManager::SelectedWeapon() const { return ModelAt(availableWeapons, currentWeaponIndex); }

void EquipableManager::UseEquipable() {
  // `None` and `Bonus` leave both tools as they were.
  if (toolInHand != ActiveObject::Scanner && toolInHand != ActiveObject::Weapon) return;
  const bool isWeapon = toolInHand == ActiveObject::Weapon;
  // Comes before the weapon test, so the scanner is taken up or put away even when no weapon is
  // set.
  if (selectedScanner) selectedScanner->SetIsActive(!isWeapon);
  if (!selectedWeapon) return;
  selectedWeapon->_isActive = isWeapon;
  if (!isWeapon) return;
  // Taking up the weapon also uses it at once, with its sound.
  selectedWeapon->Use();
  AudioController::Instance->PlaySound(SoundEffect::WeaponUse);
}

void EquipableManager::SwapActiveObject() {
  // From `None` or `Bonus` this goes to the scanner.
  toolInHand = toolInHand == ActiveObject::Scanner ? ActiveObject::Weapon : ActiveObject::Scanner;
  UseEquipable();
}

void EquipableManager::EnsureScannerActive() {
  if (toolInHand == ActiveObject::Weapon) gameplayUiPanel->SwapObjects();
}

void EquipableManager::UseScannerOnly() {
  EquipScanner(currentScannerIndex);
  EquipWeapon(currentWeaponIndex);
  toolInHand = ActiveObject::Scanner;
  UseEquipable();
}

void ManageEquipable::ScannerOn() {
  GameController::Instance->EquipableManager->SetActive(true);
  // Being the tool in hand is not enough: `ScannerController` ignores touches until it may also be
  // controlled.
  ScannerController::Instance->SetCanBeControlled(true);
}

}  // namespace game
