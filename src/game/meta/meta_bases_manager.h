#pragma once

#include "game/prelude.h"

namespace game {

class MetaBaseManager;

/// Where a base stood in the scene, before it was scaled in or out.
struct MetaBaseTransformCache {
  Vec3 initialPosition;
  Quat initialRotation;
  Vec3 initialScale;
};

/// The row of bases: shows the one being built, changes to the next, and flies the helicopter.
class MetaBasesManager : public Component {
 public:
  /// The saved index may lie past the last base: whoever reads it clamps it.
  static constexpr std::string_view ACTIVE_METABASE_INDEX_KEY = "ActiveMetaBaseIndex";

  std::vector<Ref<MetaBaseManager>> allMetaBases;
  /// The base on show. A finished one stays so until the transition has ended.
  Ref<MetaBaseManager> currentActiveMetaBase;
  Ref<Object> Helicopter;
  Ref<Animator> HelicopterAnimator;
  float initialLoadDuration = 1.5f;
  /// Half of it for the old base to go, half for the new one to come.
  float transitionDuration = 1.2f;

  /// After the load, a completion, a transition and a reset.
  Event<> OnActiveMetaBaseChanged;
  Event<> OnMetaBasesTransitionCompleted;

  bool IsMetaBasesCompleted() const { return allCompleted; }

  /// Scales in the first unfinished base from the saved one on, or the last base.
  void InitialLoad();
  /// Moves the saved index on, if the active base really is complete.
  void NotifyMetaBaseCompleted();
  /// Changes to the base of the saved index; past the last one it does nothing.
  void ActivateMetaBaseWithTransition();
  void SaveActiveMetaBaseIndex() const;
  void ResetAllMetaBases();

  void HelicopterSequence() { Helicopter->SetActive(true); }
  void HelicopterRewarded();
  void HelicopterNotRewarded();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { InitialLoad(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveActiveBase(); }

  int BaseCount() const { return static_cast<int>(allMetaBases.size()); }
  Tween ScaleIn(int index, float duration);
  void FinishTransitionTo(int index);
  void SendHelicopterAway(std::string_view trigger, float flightTime);
  void SaveActiveBase() const;

  int currentIndex = 0;
  bool allCompleted = false;
  std::vector<MetaBaseTransformCache> cache;  ///< One for each entry of `allMetaBases`.
};

}  // namespace game
