/*
 * Builds the weapon screen, where the chosen weapon fires at a dummy on the stage. The shared
 * loadout comes first, then the dummy, since each weapon needs it as a target. Every weapon starts
 * switched off and is known both to its tile and to the display, which is told when a tile is
 * clicked.
 */
#include "content/people/people.h"
#include "content/screens/loadout.h"
#include "content/tools/tool_models.h"
#include "game/gameplay/tools/weapon_script_main_menu.h"
#include "game/ui/main_menu_weapons.h"
#include "game/ui/smoothclose.h"
#include "game/ui/ui_controller.h"
#include "game/ui/weapon_selection_panel.h"

namespace content {
namespace {

constexpr Vec3 kDummyFeet{1.05f, -0.95f, 1.8f};
// Worked out from the feet, so that moving the dummy moves the aim as well: here (1.05, -0.05,
// 1.8).
constexpr Vec3 kDummyChest = kDummyFeet + Vec3(0, 0.9f, 0);
constexpr Vec3 kGrip{-0.85f, -0.1f, -1.4f};
constexpr float kWeaponScale = 2.3f;

Figure AddDummy(Object& stage) {
  AddPodium(stage, kDummyFeet, 0.85f);
  const Figure dummy = BuildDummy(stage);
  dummy.root->SetLocalPosition(kDummyFeet);
  dummy.root->SetLocalEuler({0, 205, 0});
  // Added only if BuildDummy has not already put one there, so the dummy never gets a second.
  if (!dummy.root->Get<game::PlayerHitController>()) dummy.root->Add<game::PlayerHitController>();
  return dummy;
}

Object& AddFiringWeapon(Object& stage, int index, Ref<Object> dummy) {
  const WeaponModel model = AddWeaponModel(stage, index);
  Object& weapon = *model.root;
  weapon.SetActive(false);
  weapon.SetLocalPosition(kGrip);
  // Grip and chest are both in the stage's space, and so is the local rotation of its direct
  // child. The barrel thus points along (1.9, 0.05, 3.2) wherever the stage stands.
  weapon.SetLocalRotation(LookRotation(kDummyChest - kGrip));
  weapon.SetLocalScale(kOne * kWeaponScale);
  auto& demo = weapon.Add<game::WeaponScriptMainMenu>();
  demo.FirePoint = model.muzzle;
  demo.BeamSources = {model.beam};
  demo.shootTarget = dummy;
  demo.AnimatorParent = dummy;
  demo.autoShootInterval = 2.5f;
  return weapon;
}

}  // namespace

void BuildWeaponLoadout(const Screens& screens) {
  Object& screen = AddScreen(screens.canvas, "WeaponSelectPanel", kDim.WithAlpha(0.93f));
  screens.ui.weaponSelectPanel = screen;
  auto& panel = screen.Add<game::WeaponSelectionPanel>();
  const Loadout loadout = AddLoadout(panel, "WEAPONS", screens.catalogue.weapons, 2.7f);
  screens.closer.WeaponsObjectstoClose = loadout.closingItems;
  loadout.back.onClick.Add(screens.closer, &game::Smoothclose::BacktoMenufromWeapon);
  loadout.unlock.onClick.Add(panel, &game::WeaponSelectionPanel::OnWeaponItemBuy);

  const Figure dummy = AddDummy(loadout.stage);
  auto& display = loadout.stage.Add<game::MainMenuWeapons>();
  display.Animator = dummy.animator;
  // The same index picks the tile, the price and the model, so the catalogue must list at least
  // kWeaponCount weapons in the order of the models.
  for (int index = 0; index < kWeaponCount; ++index) {
    auto& item = loadout.tiles[index]->Add<game::UIWeaponItem>();
    WireTile(item);
    item.WeaponIndex = index;
    item.WeaponSelectionPanel = panel;
    item.price = screens.catalogue.weapons[index].price;
    item.WeaponModel = AddFiringWeapon(loadout.stage, index, dummy.root);
    display.Weapons.push_back(item.WeaponModel);
    // Needs WireTile to have run, as the item's button is used here.
    item.button->onClick.Add(
        display, [display = Ref(&display), item = Ref(&item)] { display->OnWeaponItemSelected(item); });
  }
}

}  // namespace content
