/*
 * Connects scanner items to the scanner saves and to their panel.
 */
#include "game/ui/scanner_selection_panel.h"

#include "game/core/player_prefs_controller.h"

namespace game {
namespace {

// Values follow the field order of `LoadoutKind`. Items hold a reference to it, so it must outlive
// them.
constexpr LoadoutKind kScanners{
    "scanner", PlayerPrefsController::GetSelectedScanner, PlayerPrefsController::SetSelectedScanner,
    PlayerPrefsController::GetScannerUnlocked, PlayerPrefsController::SetScannerUnlocked};

}  // namespace

UIScannerItem::UIScannerItem() : LoadoutItem(kScanners) {}

void UIScannerItem::SelectOnPanel() { scannerSelectionPanel->OnScannerItemSelected(this); }

}  // namespace game
