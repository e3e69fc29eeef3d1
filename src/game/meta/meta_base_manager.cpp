/*
 * Feeds progress to the current building and moves on when it is complete. Completion of the last
 * one is reported to the parent at once, while a base found complete on loading reports through
 * `NotifyParentAfterFrame`.
 */
#include "game/meta/meta_base_manager.h"

#include "game/audio/audio_controller.h"
#include "game/meta/meta_bases_manager.h"
#include "game/meta/meta_building.h"

namespace game {

void MetaBaseManager::ForceInitializeOnEnable() {
  ReloadBuildings();
  UpdateBuildingVisibility();
  if (IsMetaBaseCompleted()) Start(NotifyParentAfterFrame());
}

void MetaBaseManager::UpdateBuildingVisibility() {
  if (ShowBuildings()) AudioController::Instance->PlaySound(SoundEffect::GunUnlock);
}

void MetaBaseManager::AddProgress(float progressAmount) {
  if (!currentBuilding) return;
  // The whole amount goes to this building; nothing left over is passed to the next.
  currentBuilding->AddProgress(progressAmount);
  if (!currentBuilding->IsCompleted()) return;

  // Found before the row is shown, so the next site pops in with its sound. None left means that
  // the base is finished.
  currentBuilding = FirstUnfinishedBuilding();
  UpdateBuildingVisibility();
  if (!currentBuilding && parent) parent->NotifyMetaBaseCompleted();
}

void MetaBaseManager::saveProgress() const {
  for (const Ref<MetaBuilding> building : metaBuilding) {
    if (!building) continue;
    building->SaveProgress();
    building->SaveFlownOffCount();
  }
}

void MetaBaseManager::ResetAllBuildingStates() {
  for (const Ref<MetaBuilding> building : metaBuilding) {
    if (building) building->ResetBuildingState();
  }
  // Finds the first building again and shows the row from its reset state.
  ForceInitializeOnEnable();
}

Routine MetaBaseManager::NotifyParentAfterFrame() {
  co_await NextFrame();
  if (parent) parent->NotifyMetaBaseCompleted();
}

}  // namespace game
