/*
 * Leads the player through the bases one at a time. `currentIndex`, kept in the preferences, names
 * the base to build, while `currentActiveMetaBase` is the one on screen. When a base reports
 * completion only the index advances; the picture follows when `ActivateMetaBaseWithTransition` is
 * called. Poses noted in `OnCreate` let `ScaleIn` bring each base back as it was placed.
 */
#include "game/meta/meta_bases_manager.h"

#include "engine/animation/animator.h"
#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "game/core/player_prefs_controller.h"
#include "game/meta/meta_base_manager.h"

namespace game {
namespace {

constexpr float kRewardFlightTime = 4;
constexpr float kNoRewardFlightTime = 2;

}  // namespace

void MetaBasesManager::OnCreate() {
  // Has a slot for empty entries too, so both lists share their indices.
  cache.resize(allMetaBases.size());
  for (int i = 0; i < BaseCount(); ++i) {
    if (!allMetaBases[i]) continue;
    Object& base = allMetaBases[i]->Host();
    cache[i] = {base.Position(), base.Rotation(), base.LocalScale()};
    allMetaBases[i]->SetParentMetaBasesManager(this);
    base.SetActive(false);
  }
}

void MetaBasesManager::InitialLoad() {
  // The upper limit is the count itself, since one past the end stands for all bases finished.
  currentIndex = std::clamp(Prefs().GetInt(ACTIVE_METABASE_INDEX_KEY), 0, BaseCount());
  while (currentIndex < BaseCount() && allMetaBases[currentIndex]->IsMetaBaseCompleted()) ++currentIndex;
  SaveActiveMetaBaseIndex();
  if (currentIndex == BaseCount()) allCompleted = true;

  // With everything finished the last base is shown: of 3 bases, index 3 gives 2. Without bases
  // the result is -1, and nothing is shown.
  const int shown = std::min(currentIndex, BaseCount() - 1);
  currentActiveMetaBase = shown >= 0 ? allMetaBases[shown] : nullptr;
  if (currentActiveMetaBase) ScaleIn(shown, initialLoadDuration);
  OnActiveMetaBaseChanged.Raise();
}

Tween MetaBasesManager::ScaleIn(int index, float duration) {
  Object& base = allMetaBases[index]->Host();
  base.SetLocalScale(kZero);
  base.SetPosition(cache[index].initialPosition);
  base.SetRotation(cache[index].initialRotation);
  base.SetActive(true);
  allMetaBases[index]->ForceInitializeOnEnable();
  return Tweens().Scale(base, cache[index].initialScale, duration).With(Ease::OutBack);
}

void MetaBasesManager::NotifyMetaBaseCompleted() {
  // Ignores a report unless the base on screen really is complete.
  if (!currentActiveMetaBase || !currentActiveMetaBase->IsMetaBaseCompleted()) return;
  ++currentIndex;
  SaveActiveMetaBaseIndex();
  Log::Info("MetaBase {} completed. Next index is {}.", currentActiveMetaBase->Host().name, currentIndex);
  if (currentIndex >= BaseCount()) {
    allCompleted = true;
    PlayerPrefsController::SetIsMetaBasesComplete();
  }
  OnActiveMetaBaseChanged.Raise();
}

void MetaBasesManager::ActivateMetaBaseWithTransition() {
  const int next = currentIndex = Prefs().GetInt(ACTIVE_METABASE_INDEX_KEY);
  // After the last base the saved index is out of range, so the finished base stays and no event
  // is raised.
  if (next < 0 || next >= BaseCount() || !allMetaBases[next]) return;
  if (!currentActiveMetaBase) return FinishTransitionTo(next);

  const Ref<Object> old = currentActiveMetaBase->Host();
  // Shrinking and growing take half of `transitionDuration` each, and the old base is switched off
  // between them.
  Tweens().Scale(old, kZero, transitionDuration / 2).With(Ease::InBack).OnComplete([this, old, next] {
    old->SetActive(false);
    FinishTransitionTo(next);
  });
}

void MetaBasesManager::FinishTransitionTo(int index) {
  ScaleIn(index, transitionDuration / 2).OnComplete([this, index] {
    // Changes only after the new base has grown, so until then progress is still saved for the old
    // one.
    currentActiveMetaBase = allMetaBases[index];
    SaveActiveMetaBaseIndex();
    OnActiveMetaBaseChanged.Raise();
    OnMetaBasesTransitionCompleted.Raise();
  });
}

void MetaBasesManager::SaveActiveMetaBaseIndex() const {
  Prefs().SetInt(ACTIVE_METABASE_INDEX_KEY, currentIndex);
}

void MetaBasesManager::ResetAllMetaBases() {
  Prefs().DeleteKey(ACTIVE_METABASE_INDEX_KEY);
  currentIndex = 0;
  allCompleted = false;
  for (const Ref<MetaBaseManager> base : allMetaBases) {
    if (!base) continue;
    base->ResetAllBuildingStates();
    // Comes after the reset, which shows the buildings again; only the first base is switched back
    // on below.
    base->Host().SetActive(false);
  }
  Prefs().Flush();
  if (allMetaBases.empty()) return;

  currentActiveMetaBase = allMetaBases.front();
  currentActiveMetaBase->Host().SetActive(true);
  currentActiveMetaBase->ForceInitializeOnEnable();
  OnActiveMetaBaseChanged.Raise();
}

void MetaBasesManager::HelicopterRewarded() { SendHelicopterAway("Reward", kRewardFlightTime); }

void MetaBasesManager::HelicopterNotRewarded() { SendHelicopterAway("NoReward", kNoRewardFlightTime); }

void MetaBasesManager::SendHelicopterAway(std::string_view trigger, float flightTime) {
  if (HelicopterAnimator) HelicopterAnimator->SetTrigger(trigger);
  // The helicopter stays visible for the length of its flight, 4 seconds with a reward and 2
  // without.
  DelayedCall(flightTime, [this] { Helicopter->SetActive(false); });
}

void MetaBasesManager::OnApplicationPause(bool paused) {
  // A paused app may be ended by the system without another call, so progress is written now.
  if (paused) SaveActiveBase();
}

void MetaBasesManager::SaveActiveBase() const {
  if (currentActiveMetaBase) currentActiveMetaBase->saveProgress();
  Prefs().Flush();
}

}  // namespace game
