/*
 * Reloads the saved state at each enable and shows it a frame later, after finding the current
 * building once more.
 */
#include "game/meta/menu_meta_base_manager.h"

namespace game {

void MenuMetaBaseManager::OnEnable() {
  ForceInitializeOnEnable();
  Start(DelayedVisibilityUpdate());
}

void MenuMetaBaseManager::UpdateBuildingVisibility() {
  currentBuilding = FirstUnfinishedBuilding();
  ShowBuildings();
}

Routine MenuMetaBaseManager::DelayedVisibilityUpdate() {
  co_await NextFrame();
  UpdateBuildingVisibility();
}

}  // namespace game
