#pragma once

#include "game/meta/rest_scales.h"

namespace engine {
class UiParticles;
}

namespace game {

class MetaBaseManager;
class MetaBasesManager;
class MetaBuilding;

/// The panel of the building screen. Holding its button streams coins into the current building; when the
/// cash runs out, a helicopter offers more for a rewarded ad.
class MetaBuilder : public Component {
 public:
  static constexpr int kHelicopterCash = 200;

  Ref<MetaBasesManager> metaBasesManager;
  Ref<UiParticles> progressParticleEffect;
  Ref<Label> coinstxt;
  Ref<Object> buildBtn;
  Ref<Object> continueBtn;
  Ref<Object> RewardedBtn;
  Ref<Object> NothanksButton;
  /// A balance below this counts as out of cash.
  int coinsPerParticle = 5;
  float progressPerParticle = 5;
  /// The least game time between two pulses of the building.
  float animCooldown = 0.1f;
  float firstTimeBuildDelay = 2;

  Ref<MetaBuilding> CurrentBuilding() const;
  Ref<Object> CurrentVisualsTarget() const;
  Ref<Object> CurrentSilhouetteTarget() const;

  /// Decides which buttons show, and sets off the base change or the helicopter when one is due.
  void UpdateState();
  void OnBuildBtnDown();
  void OnBuildBtnUp();
  /// A coin has reached the building.
  void OnParticleUpdate();
  void OnRewardedHeli();
  /// One pulse.
  void AnimateBuildingVisuals(Ref<Object> target);

 private:
  void OnFirstFrame() override;
  void OnDisable() override;

  Ref<MetaBaseManager> ActiveBase() const;
  bool HasWorkLeft() const;
  bool CanAffordCoin() const;
  void ShowBalance();
  void ShowLater(Ref<Object> button, float delay);
  void HideWaysOut();
  void OfferNextBase();
  void OfferWayOut();
  void OfferBuilding();
  void OnRewardResult(bool granted);

  double lastAnimTime = 0;
  bool RewardedVideoWatched = false;
  bool firstBuildButtonShown = false;
  RestScales restScales;
};

}  // namespace game
