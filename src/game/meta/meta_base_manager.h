#pragma once

#include "game/meta/building_row.h"

namespace game {

class MetaBasesManager;

/// One base of the building game: passes progress to its current building and reports when it is finished.
class MetaBaseManager : public BuildingRow {
 public:
  void SetParentMetaBasesManager(Ref<MetaBasesManager> manager) { parent = manager; }

  /// Shows the saved state. A base that is already finished reports so a frame later.
  void ForceInitializeOnEnable();
  void UpdateBuildingVisibility();
  void AddProgress(float progressAmount);
  void saveProgress() const;
  void ResetAllBuildingStates();
  Routine NotifyParentAfterFrame();

 private:
  Ref<MetaBasesManager> parent;
};

}  // namespace game
