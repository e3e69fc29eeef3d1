/*
 * Connects weapon items to the shared loadout code: an item asks its panel to select it, and the
 * panel reveals the chosen model with a tween. Two lists steer the reveal: the targets now
 * animating, which blocks a second tween on the same one, and the pose in which each model was
 * first found.
 */
#include "game/ui/weapon_selection_panel.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "game/core/player_prefs_controller.h"

namespace game {
namespace {

constexpr LoadoutKind kWeapons{
    "weapon", PlayerPrefsController::GetSelectedWeapon, PlayerPrefsController::SetSelectedWeapon,
    PlayerPrefsController::GetWeaponUnlocked, PlayerPrefsController::SetWeaponUnlocked};
constexpr float kRevealDuration = 1;

}  // namespace

UIWeaponItem::UIWeaponItem() : LoadoutItem(kWeapons) {}

void UIWeaponItem::OnCreate() {
  if (const auto label = PricePanel->GetInChildren<Label>()) label->text = std::to_string(price);
}

void UIWeaponItem::SelectOnPanel() { WeaponSelectionPanel->OnWeaponItemSelected(this); }

void WeaponSelectionPanel::OnWeaponItemSelected(Ref<UIWeaponItem> weaponItem) {
  if (weaponItem != CurrentItem()) Select(*weaponItem);
}

void WeaponSelectionPanel::ShowModel(Object& model) {
  PlayRevealTween(model, kRevealDuration);
  // A weapon that is picked again during its reveal gets no new one to switch it on.
  model.SetActive(true);
}

void WeaponSelectionPanel::PlayRevealTween(Ref<Object> target, float duration) {
  if (!target || std::ranges::find(_currentlyAnimating, target) != _currentlyAnimating.end()) return;
  _currentlyAnimating.push_back(target);
  // The pose is fetched as an argument, so it is known before `Reveal` can touch the model.
  Reveal(Tweens(), *target, RestPoseOf(target), duration).OnComplete([this, target] {
    std::erase(_currentlyAnimating, target);
  });
}

RestPose WeaponSelectionPanel::RestPoseOf(Ref<Object> model) {
  // A recorded pose is never overwritten, so whatever state an earlier reveal left the model in
  // cannot become its rest pose.
  for (const OriginalTransform& original : _originalTransforms) {
    if (original.model == model) return original.pose;
  }
  _originalTransforms.push_back({model, RestPose::Of(*model)});
  return _originalTransforms.back().pose;
}

}  // namespace game
