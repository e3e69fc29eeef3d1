#pragma once

#include "game/meta/building_row.h"

namespace game {

/// A base as the menu shows it: the saved state, in silence, with nothing to build.
class MenuMetaBaseManager : public BuildingRow {
 public:
  void ForceInitializeOnEnable() { ReloadBuildings(); }
  void UpdateBuildingVisibility();
  Routine DelayedVisibilityUpdate();

 private:
  void OnEnable() override;
};

}  // namespace game
