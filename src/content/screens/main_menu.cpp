/*
 * Builds the main menu and hands its parts to the UI controller. What must vanish when the menu is
 * left goes into the closer's list as it is made, and that list is passed to the menu's restorer
 * only once it is complete. The buttons act through the UI controller and the closer, while the
 * tool icons and the camera's layers are set afresh whenever the menu is shown.
 */
#include "content/screens/panels.h"
#include "engine/graphics/camera.h"
#include "game/core/player_prefs_controller.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/ui/setting_bar.h"
#include "game/ui/smoothclose.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

using game::PlayerPrefsController;
using game::UIController;

constexpr float kButtonRow = kBannerHeight + 160;
constexpr Vec2 kSideButton{212, 216};
constexpr float kSideInset = 146;

// Centred in a holder of the same size, so the button fills it exactly.
Place SideButtonPlace() { return At(kMiddle, {}, kSideButton); }

/// A holder that shrinks away when the menu is left.
Object& AddItem(const Screens& screens, Object& menu, std::string name, const Place& place) {
  Object& item = AddRect(menu, std::move(name), place);
  screens.closer.objectToClose.push_back(item);
  return item;
}

void AddLogo(Object& item) {
  Label& title = AddLabel(item, "Title", Stretched(), "PLAINSIGHT", 178, kReward);
  title.outline = 0.1f;
  PopInWhenShown(title.Host());
}

/// The equipment reads the saved choice as the hands come up, and they may have done so behind the menu.
void TakeUpChosenTools(UIController& ui) {
  const Ref<game::EquipableManager> equipment = game::EquipableManager::Instance;
  if (!equipment) return;
  // A model counts as shown only if the index lies within the list and the model itself is
  // switched on. With three models, index 3 gives false, and the request to equip still goes to
  // the controller.
  const auto isShown = [](const std::vector<Ref<Object>>& models, int index) {
    return index >= 0 && index < std::ssize(models) && models[index]->IsActiveSelf();
  };
  const int weapon = PlayerPrefsController::GetSelectedWeapon();
  const int scanner = PlayerPrefsController::GetSelectedScanner();
  // Equipping the same weapon again would cut a shot in flight short.
  if (!isShown(equipment->availableWeapons, weapon)) ui.EquipWeapon(weapon);
  if (!isShown(equipment->availableScanners, scanner)) ui.EquipScanner(scanner);
}

void AddPlayButton(const Screens& screens, Object& menu) {
  const Vec2 size{490, 216};
  Object& item = AddItem(screens, menu, "Play", At(kBottom, {0, kButtonRow}, size));
  Object& pulse = AddRect(item, "Pulse");
  // Pulsing changes the scale, and so do the closing of the holder and the press of the button.
  // Three nested objects keep these from overwriting one another.
  Breathe(pulse);
  Button& play = AddTextButton(pulse, "PlayButton", At(kMiddle, {}, size), "PLAY");
  // Added ahead of the start handler so that, with listeners run in order, the hands hold the
  // saved tools before the game begins.
  play.onClick.Add(screens.ui, [ui = Ref(&screens.ui)] { TakeUpChosenTools(*ui); });
  play.onClick.Add(screens.ui, &UIController::OnStartGameButtonPressed);
  play.onClick.Add(screens.closer, &game::Smoothclose::CloseObjects);
  screens.ui.PlayButton = play.Host();
}

/// Its icon is the tool that has been chosen.
void AddLoadoutButton(const Screens& screens, Object& item, const std::vector<CatalogueItem>& tools,
                      int (*chosen)()) {
  // The holder's name does triple duty: "Weapons" names the button "WeaponsButton", is its caption
  // and is the key given to SetPanel. The sprite stays empty until the item is shown.
  Button& button = AddIconButton(item, item.name + "Button", SideButtonPlace(), {}, kNeutral, item.name);
  button.onClick.Add(screens.ui, [ui = Ref(&screens.ui), panel = item.name] { ui->SetPanel(panel); });
  button.onClick.Add(screens.closer, &game::Smoothclose::ScaleAllToZero);
  const Ref<Image> icon = item.Find("Icon")->Get<Image>();
  // Capturing by value copies the whole list of tools, although it came as a reference. That is
  // needed, since the catalogue belongs to a local of BuildScreens and is gone when this runs.
  WhenShown(item, [=] { icon->sprite.name = ItemAt(tools, chosen()).sprite; });
}

void AddSideButtons(const Screens& screens, Object& menu) {
  Object& weapons = AddItem(screens, menu, "Weapons", At(kBottomLeft, {kSideInset, kButtonRow}, kSideButton));
  AddLoadoutButton(screens, weapons, screens.catalogue.weapons, PlayerPrefsController::GetSelectedWeapon);
  Object& scanners =
      AddItem(screens, menu, "Scanners", At(kBottomRight, {-kSideInset, kButtonRow}, kSideButton));
  AddLoadoutButton(screens, scanners, screens.catalogue.scanners, PlayerPrefsController::GetSelectedScanner);

  // 246 above the scanners' button, which is 216 high, so 30 remain between the two.
  Object& maps =
      AddItem(screens, menu, "Maps", At(kBottomRight, {-kSideInset, kButtonRow + 246}, kSideButton));
  AddIconButton(maps, "MapsButton", SideButtonPlace(), "map", kReward, "Bases")
      .onClick.Add(screens.ui, &UIController::OnMapsButtonPressed);
  screens.ui.MapsButton = maps;
}

}  // namespace

game::SettingBar& BuildMainMenu(const Screens& screens) {
  Object& menu = AddScreen(screens.canvas, "MainMenuPanel", kClear);
  screens.ui.mainMenuPanel = menu;
  screens.ui.UIMainCash = AddCashBadge(menu, "MenuCash");
  AddLogo(AddItem(screens, menu, "Logo", At(kTop, {0, -320}, {920, 200})));
  screens.closer.objectToClose.push_back(AddLevelPills(screens, menu));
  AddPlayButton(screens, menu);
  AddSideButtons(screens, menu);
  game::SettingBar& bar = AddSettingsBar(screens, AddItem(screens, menu, "Settings", kTopLeftButton));
  menu.Add<game::RestoreOnShow>().items = screens.closer.objectToClose;
  // Hands that are already up would hide the level from the menu; the HUD shows them again.
  WhenShown(menu, [camera = screens.scene.mainCamera] { camera->layers = kWorldLayers; });
  return bar;
}

}  // namespace content
