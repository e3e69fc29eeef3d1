/*
 * Moves the scanner and the weapon between an in-hand and a put-away pose, and grows or shrinks
 * both with the plate. Either activation method uses up `firstTime`, hides the parts at zero scale
 * and lets them grow; swaps then follow the active object held by `EquipableManager`. The scanner
 * and the weapon must be set, while the plate may be missing.
 */
#include "game/ui/gameplay_ui_panel.h"

#include "engine/ui/button.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/gameplay/tools/scanner_controller.h"
#include "game/gameplay/tools/weapon_controller.h"

namespace game {
namespace {

constexpr float kScaleDuration = 0.5f;

}  // namespace

// Matches a start with the scanner in hand.
void GameplayUiPanel::OnEnable() {
  scanner->SetLocalPosition(scannerActivePosition);
  scanner->SetLocalEuler(scannerActiveRotation);
  weapon->SetLocalPosition(weaponInactivePosition);
  weapon->SetLocalEuler(weaponInactiveRotation);
}

void GameplayUiPanel::SetHandsActive(bool on) {
  for (const Ref<Object> part : {weapon, scanner, plate, equipableManager}) SetActiveIfSet(part, on);
}

// Scales drop to zero before the parts are switched on, so they do not appear at full size.
// Callers must read the old scales first.
void GameplayUiPanel::ShowAtNoSize() {
  for (const Ref<Object> part : {weapon, scanner, plate}) {
    if (part) part->SetLocalScale(kZero);
  }
  SetHandsActive(true);
  scanner->SetLocalPosition(scannerActivePosition);
}

void GameplayUiPanel::ActivateObjectsAfterDelay() {
  // Clears the flag as it is tested, which shuts out the other activation method too.
  if (!std::exchange(firstTime, false)) return;
  // A tween takes its end value now and its start value only when it begins to play.
  for (const Ref<Object> part : {weapon, scanner, plate}) {
    if (part) Tweens().Scale(part, part->LocalScale(), kScaleDuration);
  }
  ShowAtNoSize();
  ScannerController::Instance->SetCanBeControlled(true);
  WeaponController::instance->SetCanShoot(true);
  EquipableManager::Instance->UseEquipable();
}

void GameplayUiPanel::ActivateOnlyWeapon() {
  if (!std::exchange(firstTime, false)) return;
  SwapButton->interactable = false;
  // Read before `ShowAtNoSize` wipes it out.
  const Vec3 weaponScale = weapon->LocalScale();
  ShowAtNoSize();
  // Turns to the weapon only if the scanner is the active object now. The scanner keeps zero
  // scale, so its half of the swap is not seen.
  SwapObjects();
  Tweens().Scale(weapon, weaponScale, kScaleDuration);
}

void GameplayUiPanel::SwapObjects() {
  if (isSwapping) return;
  EquipableManager& equipment = *EquipableManager::Instance;
  isSwapping = true;
  // Any active object other than the scanner leads back to the scanner.
  const bool toWeapon = equipment.activeObject() == ActiveObject::Scanner;
  equipment.SetActiveObject(toWeapon ? ActiveObject::Weapon : ActiveObject::Scanner);
  equipment.UseEquipable();

  const Sequence swap = Tweens().NewSequence();
  if (toWeapon) {
    AddSwapMove(swap, scanner, scannerInactivePosition, scannerInactiveRotation);
    AddSwapMove(swap, weapon, weaponActivePosition, weaponActiveRotation);
  } else {
    AddSwapMove(swap, scanner, scannerActivePosition, scannerActiveRotation);
    AddSwapMove(swap, weapon, weaponInactivePosition, weaponInactiveRotation);
  }
  // Joined moves run together, so the lock is released after one `swapDuration`, not four.
  swap.OnComplete([this] { isSwapping = false; });
}

void GameplayUiPanel::AddSwapMove(Sequence swap, Ref<Object> tool, Vec3 position, Vec3 rotation) {
  swap.Join(Tweens().LocalMove(tool, position, swapDuration).With(Ease::InOutSine));
  swap.Join(Tweens().LocalRotate(tool, rotation, swapDuration).With(Ease::InOutSine));
}

void GameplayUiPanel::DeActivateAfterDelay() {
  const auto shrink = [this](Ref<Object> part) {
    return Tweens().Scale(part, kZero, kScaleDuration).With(Ease::InQuad);
  };
  shrink(weapon);
  shrink(scanner);
  Tweens().LocalMove(scanner, scannerInactivePosition, kScaleDuration).With(Ease::InQuad);
  // All the tweens here last equally long, so the plate's end serves as the end of all.
  if (plate) shrink(plate).OnComplete([this] { DeActivateObjects(); });
}

}  // namespace game
