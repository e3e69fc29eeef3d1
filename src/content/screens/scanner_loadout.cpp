/*
 * Builds the scanner screen: the shared loadout supplies tiles, buttons and stage, and this adds
 * the items and their models. The models share one swaying turntable and start switched off, so
 * whichever is switched on appears above the podium.
 */
#include "content/screens/loadout.h"
#include "content/tools/tool_models.h"
#include "game/ui/scanner_selection_panel.h"
#include "game/ui/smoothclose.h"
#include "game/ui/ui_controller.h"

namespace content {

void BuildScannerLoadout(const Screens& screens) {
  Object& screen = AddScreen(screens.canvas, "ScannerSelectPanel", kDim.WithAlpha(0.93f));
  screens.ui.scannerSelectPanel = screen;
  auto& panel = screen.Add<game::ScannerSelectionPanel>();
  const Loadout loadout = AddLoadout(panel, "SCANNERS", screens.catalogue.scanners, 1.45f);
  screens.closer.ScannerObjectstoClose = loadout.closingItems;
  loadout.back.onClick.Add(screens.closer, &game::Smoothclose::BacktoMenufromScanner);
  loadout.unlock.onClick.Add(panel, &game::ScannerSelectionPanel::OnScannerItemBuy);

  AddPodium(loadout.stage, {0, -0.5f, 0}, 0.36f);
  Object& turntable = loadout.stage.AddChild("Turntable", {0, 0.16f, 0});
  Sway(turntable, 28);
  // Tiles and prices are both looked up by this index, so the catalogue must hold at least
  // kScannerCount scanners, in the order of the models.
  for (int index = 0; index < kScannerCount; ++index) {
    auto& item = loadout.tiles[index]->Add<game::UIScannerItem>();
    WireTile(item);
    item.scannerIndex = index;
    item.scannerSelectionPanel = panel;
    item.Price = screens.catalogue.scanners[index].price;
    item.ScannerModel = AddScannerModel(turntable, index);
    item.ScannerModel->SetActive(false);
    // Ends at scale one, so a model must not rely on a scale of its own at its root.
    PopInWhenShown(*item.ScannerModel);
  }
}

}  // namespace content
