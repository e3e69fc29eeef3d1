/*
 * Finds the first unfinished building of a row and shows the row up to it. `ShowBuildings` relies
 * on `currentBuilding`, so that has to be found afresh before it is called.
 */
#include "game/meta/building_row.h"

#include "game/meta/meta_building.h"

namespace game {

bool BuildingRow::IsMetaBaseCompleted() const { return !metaBuilding.empty() && !FirstUnfinishedBuilding(); }

void BuildingRow::ReloadBuildings() {
  for (const Ref<MetaBuilding> building : metaBuilding) {
    if (building) building->InitializeState();
  }
  currentBuilding = FirstUnfinishedBuilding();
}

Ref<MetaBuilding> BuildingRow::FirstUnfinishedBuilding() const {
  for (const Ref<MetaBuilding> building : metaBuilding) {
    if (building && !building->IsCompleted()) return building;
  }
  return {};
}

bool BuildingRow::ShowBuildings() {
  for (const Ref<MetaBuilding> building : metaBuilding) {
    if (!building || building == currentBuilding) continue;
    building->Host().SetActive(building->IsCompleted());
    if (building->IsCompleted()) building->Host().SetLocalScale(kOne);
  }
  // A site that is already visible is left alone, so repeated calls do not replay its entrance.
  if (!currentBuilding || currentBuilding->Host().IsActiveSelf()) return false;

  Object& site = currentBuilding->Host();
  // Shrunk before it is switched on, so it is not seen at full size first.
  site.SetLocalScale(kZero);
  site.SetActive(true);
  Tweens().Scale(site, kOne, buildingAppearDuration).With(buildingAppearEase);
  return true;
}

}  // namespace game
