/*
 * Chooses what the build panel offers: UpdateState reads the active base and the cash, then offers
 * the next base, a way out or the build button. Pressing that button only starts the particles and
 * the sound; the cash is taken in OnParticleUpdate, one payment per call. Letting go, running out
 * of cash and finishing a building all pass through OnBuildBtnUp, which saves and leads back to
 * UpdateState. The bases manager's OnActiveMetaBaseChanged event leads there too, so the panel
 * follows a change of base.
 */
#include "game/meta/meta_builder.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_particles.h"
#include "game/audio/audio_controller.h"
#include "game/core/controller.h"
#include "game/core/player_prefs_controller.h"
#include "game/meta/meta_base_manager.h"
#include "game/meta/meta_bases_manager.h"
#include "game/meta/meta_building.h"
#include "game/ui/cash_displays.h"

namespace game {
namespace {

constexpr float kTransitionDelay = 2;
constexpr float kContinueDelay = 2;
constexpr float kRewardedDelay = 2;
constexpr float kNoThanksDelay = 3;
constexpr float kDeliveryTime = 3;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseOutTime = 0.25f;
constexpr float kPulseBackTime = 0.2f;

}  // namespace

void MetaBuilder::OnFirstFrame() {
  if (!metaBasesManager) {
    LogHere(LogLevel::Error, "MetaBuilder is MISSING its MetaBasesManager reference!");
    return;
  }
  metaBasesManager->OnActiveMetaBaseChanged.Add(this, &MetaBuilder::UpdateState);
  UpdateState();
}

void MetaBuilder::OnDisable() {
  if (metaBasesManager) metaBasesManager->OnActiveMetaBaseChanged.Remove(this, &MetaBuilder::UpdateState);
}

Ref<MetaBaseManager> MetaBuilder::ActiveBase() const {
  return metaBasesManager ? metaBasesManager->currentActiveMetaBase : nullptr;
}

Ref<MetaBuilding> MetaBuilder::CurrentBuilding() const {
  return ActiveBase() ? ActiveBase()->currentBuilding : nullptr;
}

Ref<Object> MetaBuilder::CurrentVisualsTarget() const {
  const Ref<MetaBuilding> building = CurrentBuilding();
  if (!building) return {};
  return building->visualsTarget ? building->visualsTarget : Ref<Object>(building->Host());
}

Ref<Object> MetaBuilder::CurrentSilhouetteTarget() const {
  return CurrentBuilding() ? CurrentBuilding()->silhouetteTarget : nullptr;
}

bool MetaBuilder::HasWorkLeft() const { return CurrentBuilding() && !CurrentBuilding()->IsCompleted(); }

bool MetaBuilder::CanAffordCoin() const { return CashManager::Cash() >= coinsPerParticle; }

void MetaBuilder::ShowBalance() { coinstxt->text = fmt::format("x{}", CashManager::Cash()); }

void MetaBuilder::ShowLater(Ref<Object> button, float delay) {
  DelayedCall(delay, [button] { button->SetActive(true); });
}

void MetaBuilder::HideWaysOut() {
  for (const Ref<Object> button : {RewardedBtn, NothanksButton, continueBtn}) button->SetActive(false);
}

void MetaBuilder::UpdateState() {
  if (!metaBasesManager) return;
  HideWaysOut();
  ShowBalance();
  // A finished base is tested before the cash, so a player who spent the last coins on it goes on
  // to the next base instead of being sent to the helicopter.
  if (ActiveBase() && ActiveBase()->IsMetaBaseCompleted()) {
    OfferNextBase();
  } else if (!CanAffordCoin()) {
    OfferWayOut();
  } else {
    OfferBuilding();
  }
  if (progressParticleEffect) progressParticleEffect->attractorTarget = CurrentVisualsTarget();
}

void MetaBuilder::OfferNextBase() {
  buildBtn->SetActive(false);
  DelayedCall(kTransitionDelay, [this] { metaBasesManager->ActivateMetaBaseWithTransition(); });
  if (metaBasesManager->IsMetaBasesCompleted()) continueBtn->SetActive(true);
}

void MetaBuilder::OfferWayOut() {
  buildBtn->SetActive(false);
  if (RewardedVideoWatched) return ShowLater(continueBtn, kContinueDelay);
  metaBasesManager->HelicopterSequence();
  ShowLater(RewardedBtn, kRewardedDelay);
  ShowLater(NothanksButton, kNoThanksDelay);
}

void MetaBuilder::OfferBuilding() {
  // The first time, the button comes only after firstTimeBuildDelay. The flag is set when it
  // appears, so later calls show it at once as long as there is work left.
  buildBtn->SetActive(HasWorkLeft() && firstBuildButtonShown);
  if (!HasWorkLeft() || firstBuildButtonShown) return;
  DelayedCall(firstTimeBuildDelay, [this] {
    buildBtn->SetActive(true);
    firstBuildButtonShown = true;
  });
}

void MetaBuilder::OnBuildBtnDown() {
  if (!HasWorkLeft() || !CanAffordCoin()) return UpdateState();
  progressParticleEffect->Play();
  AudioController::Instance->PlayStoppableSound(SoundEffect::CashCounterMeta);
}

void MetaBuilder::OnBuildBtnUp() {
  if (progressParticleEffect) {
    progressParticleEffect->Stop();
    DelayedCall(0, [this] { progressParticleEffect->Clear(); });
  }
  AudioController::Instance->StopStoppableSound(SoundEffect::CashCounterMeta);
  if (ActiveBase()) ActiveBase()->saveProgress();
  UpdateState();
}

void MetaBuilder::OnParticleUpdate() {
  if (!HasWorkLeft()) return;
  if (!CanAffordCoin()) return OnBuildBtnUp();

  // Kept from before the payment, so that the completion check below asks about the building that
  // was paid for, even if the base has moved on to another.
  const Ref<MetaBuilding> building = CurrentBuilding();
  CashManager::SetCash(CashManager::Cash() - coinsPerParticle);
  ShowBalance();
  ActiveBase()->AddProgress(progressPerParticle);
  if (building->IsCompleted()) return OnBuildBtnUp();

  if (Time::Now() - lastAnimTime <= animCooldown) return;
  lastAnimTime = Time::Now();
  AnimateBuildingVisuals(CurrentVisualsTarget());
  AnimateBuildingVisuals(CurrentSilhouetteTarget());
}

void MetaBuilder::AnimateBuildingVisuals(Ref<Object> target) {
  if (!target) return;
  // With the default cooldown of 0.1 s, a new pulse can start while the last one, 0.25 s out and
  // 0.2 s back, is still running. Its target is then caught enlarged, so the pulse is built on the
  // scale from restScales and not on the present one; otherwise the building could grow from pulse
  // to pulse.
  const Vec3 rest = restScales.Of(target);
  KillTweensOf(target);
  Tweens()
      .Scale(target, rest * kPulseScale, kPulseOutTime)
      .With(Ease::OutBack)
      .OnComplete(
          [this, target, rest] { Tweens().Scale(target, rest, kPulseBackTime).With(Ease::InOutQuad); });
}

void MetaBuilder::OnRewardedHeli() {
  // Set before the ad's outcome is known. From then on, running out of cash leads to the continue
  // button alone, without the helicopter.
  RewardedVideoWatched = true;
  Controller::RewardedVideo({this, &MetaBuilder::OnRewardResult}, "MetaRewarded");
}

void MetaBuilder::OnRewardResult(bool granted) {
  if (!granted || !ActiveBase()) return;
  metaBasesManager->HelicopterRewarded();
  HideWaysOut();
  // At the default 5 coins per particle, these 200 coins pay for 40 particles.
  CashManager::Credit(kHelicopterCash);
  CashBar::Instance->UpdateCash();
  DelayedCall(kDeliveryTime, [this] { UpdateState(); });
}

}  // namespace game
