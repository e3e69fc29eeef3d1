#pragma once

#include "game/prelude.h"

namespace game {

class MetaBuilding;

/// What a base is both where it is built and where the menu shows it: buildings raised one after the other.
class BuildingRow : public Component {
 public:
  /// In building order. Empty entries are skipped.
  std::vector<Ref<MetaBuilding>> metaBuilding;
  /// The one under construction: the first that is not complete.
  Ref<MetaBuilding> currentBuilding;
  float buildingAppearDuration = 0.5f;
  Ease buildingAppearEase = Ease::OutBack;

  /// A base without buildings is never complete.
  bool IsMetaBaseCompleted() const;

 protected:
  /// Has every building reload its saved state, and finds the current one.
  void ReloadBuildings();
  Ref<MetaBuilding> FirstUnfinishedBuilding() const;
  /// Shows the finished buildings and the current one, and hides the rest. True when the current one was
  /// hidden and is now popping in.
  bool ShowBuildings();
};

}  // namespace game
