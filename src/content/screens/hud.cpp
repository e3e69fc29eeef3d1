#include "content/screens/panels.h"
#include "engine/graphics/camera.h"
#include "game/core/game_controller.h"
#include "game/core/player_prefs_controller.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/ui/burst_to_ui.h"
#include "game/ui/gameplay_ui_panel.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_panel_spawner.h"

namespace content {
namespace {

using game::PlayerPrefsController;

constexpr Vec2 kSwapCenter{164, kBannerHeight + 160};
constexpr Vec2 kSwapSize{236, 236};
constexpr Vec2 kThiefIcon{108, 108};

Prefab ThiefIcon(bool caught) {
  return {caught ? "CaughtThief" : "ThiefAtLarge", [caught](Object& icon) {
            icon.Add<Rect>().size = kThiefIcon;
            AddImage(icon, "Disc", Stretched(), "disc", caught ? kGo : kPaper);
            AddImage(icon, "Face", Stretched({7, 7}), caught ? "thief_caught" : "thief");
            if (caught) AddImage(icon, "Tick", At(kBottomRight, {-16, 16}, {60, 60}), "check");
          }};
}

void AddThiefCounter(const GameScene& scene, Object& hud) {
  Object& row = AddPanel(hud, "ThiefCounter", At(kTop, {0, -282}, {0, 136}), kShade, 68).Host();
  Row& layout = row.Add<Row>();
  layout.spacing = 12;
  layout.padding = 16;
  auto& spawner = row.Add<game::UIPanelSpawner>();
  spawner.levelController = scene.levelController;
  spawner.container = row;
  spawner.defaultIconSource = ThiefIcon(false);
  spawner.swappedIconSource = ThiefIcon(true);
}

void AddCash(const Screens& screens, Object& hud) {
  Label& amount = AddCashBadge(hud, "HudCash");
  screens.ui.GameplayCash = amount;
  screens.scene.burstToUI->counterText = amount;
  screens.scene.burstToUI->targetUIRect = amount.Host().Parent()->Find("Icon");
}

const std::string& SpriteOfOtherTool(const Catalogue& catalogue) {
  const Ref<game::EquipableManager> equipment = game::EquipableManager::Instance;
  return equipment && equipment->activeObject() == game::ActiveObject::Weapon
             ? ItemAt(catalogue.scanners, PlayerPrefsController::GetSelectedScanner()).sprite
             : ItemAt(catalogue.weapons, PlayerPrefsController::GetSelectedWeapon()).sprite;
}

/// On the hands' plate, so that it comes and goes with them.
void AddSwapButton(const Screens& screens, Object& hud) {
  Object& plate = AddRect(hud, "Plate", At(kBottomLeft, kSwapCenter, kSwapSize));
  plate.SetActive(false);
  Image& lip = AddImage(plate, "SwapButton", Stretched(), "disc", Color::Hex(0xC98F0A));
  AddImage(lip.Host(), "Face", Stretched({}, {0, 14}), "disc", kReward);
  AddImage(lip.Host(), "Dish", Stretched({16, 16}, {0, 14}), "disc", kWhite.WithAlpha(0.35f));
  const Ref<Image> icon = AddImage(lip.Host(), "Icon", Stretched({24, 38}, {0, 12}), {});
  AddImage(lip.Host(), "Arrows", At(kTopRight, {-26, -20}, {84, 84}), "swap");
  KeepUpToDate(plate,
               [icon, catalogue = screens.catalogue] { icon->sprite.name = SpriteOfOtherTool(catalogue); });

  const Ref<game::GameplayUiPanel> hands = screens.scene.gameplayUiPanel;
  hands->plate = plate;
  hands->SwapButton = MakeLivelyButton(lip);
  hands->SwapButton->onClick.Add(hands, &game::GameplayUiPanel::SwapObjects);
  screens.scene.gameController->SwapButton = lip.Host();
}

}  // namespace

void BuildHud(const Screens& screens) {
  Object& hud = AddScreen(screens.canvas, "GameplayHudPanel", kClear);
  hud.Get<Image>()->raycastTarget = false;
  screens.ui.gameplayHudPanel = hud;
  WhenShown(hud, [camera = screens.scene.mainCamera] { camera->layers = kWorldAndHandsLayers; });

  AddIconButton(hud, "PauseButton", kTopLeftButton, "pause")
      .onClick.Add(screens.ui, &game::UIController::OnPauseButtonPressed);
  AddCash(screens, hud);
  AddThiefCounter(screens.scene, hud);
  AddSwapButton(screens, hud);
  AddOffers(screens, hud);
  AddTutorialHints(screens.scene, hud, kSwapCenter);
}

}  // namespace content
