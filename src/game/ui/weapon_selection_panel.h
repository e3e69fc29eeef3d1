#pragma once

#include <vector>

#include "game/ui/loadout.h"
#include "game/ui/reveal.h"

namespace game {

class WeaponSelectionPanel;

class UIWeaponItem : public LoadoutItem {
 public:
  int WeaponIndex = 0;
  Ref<game::WeaponSelectionPanel> WeaponSelectionPanel;
  /// Written into the first label of `PricePanel`; 0 is free.
  int price = 0;
  Ref<Object> WeaponModel;

  UIWeaponItem();

  int Index() const override { return WeaponIndex; }
  Ref<Object> Model() const override { return WeaponModel; }

 private:
  void OnCreate() override;

  bool IsFree() const override { return price == 0; }
  void SelectOnPanel() override;
};

class WeaponSelectionPanel : public LoadoutPanel {
 public:
  Ref<UIWeaponItem> CurrentWeaponItem() const { return CurrentItem().As<UIWeaponItem>(); }

  /// Does nothing for the current item.
  void OnWeaponItemSelected(Ref<UIWeaponItem> weaponItem);
  void OnWeaponItemBuy() { OfferAdForCurrentItem(); }
  /// Does nothing while that target's reveal runs. It always ends in the pose that its first one found.
  void PlayRevealTween(Ref<Object> target, float duration);

 private:
  struct OriginalTransform {
    Ref<Object> model;
    RestPose pose;
  };

  void ShowModel(Object& model) override;
  RestPose RestPoseOf(Ref<Object> model);

  std::vector<Ref<Object>> _currentlyAnimating;
  std::vector<OriginalTransform> _originalTransforms;
};

}  // namespace game
