/*
 * Runs the level-complete panel as a chain of timed steps. Enabling it shows the old progress and
 * reports the win, a delayed call animates the bar, and the filled bar leads to the rate-us panel
 * or straight to the outcome. The outcome is a next-level button while the target is below 100,
 * and the item reveal with its ad offer otherwise. The steps share the progression entry of the
 * level just played, and isLeaving closes both ways on once one is taken.
 */
#include "game/core/level_complete.h"

#include <utility>

#include "engine/ui/label.h"
#include "game/audio/audio_controller.h"
#include "game/core/controller.h"
#include "game/core/global_constant.h"
#include "game/core/level_controller.h"
#include "game/core/player_prefs_controller.h"
#include "game/monetization/ads/ads_manager.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/ui/reveal.h"
#include "game/ui/ui_controller.h"

namespace game {
namespace {

constexpr float kFull = 100;
constexpr float kBarDelay = 1.2f;
constexpr float kBarDuration = 2;
constexpr float kRevealDuration = 1.5f;
constexpr float kWatchAdDelay = 0.5f;

}  // namespace

void LevelComplete::OnEnable() {
  // Read first because Entry() looks the level up by it. The controller's index stays on the level
  // just played even after the saved index has moved on.
  currentLevelIndex = levelController->CurrentLevelIndex();
  if (!progression.progressionData.empty()) {
    progressionImage->sprite = Entry().blackProgressionSprite;
    progressionfillImage->sprite = Entry().progressionSprite;
    // The table holds percentages and the image takes a fraction, so 40 becomes a fill of 0.4.
    progressionfillImage->fillAmount = Entry().currentProgression / kFull;
    progressionText->text = fmt::format("{}", Entry().currentProgression);
  }
  AnalyticsManagerBrix::instance->ProgressionEvent(AnalyticsManagerBrix::kComplete, currentLevelIndex);
  DelayedCall(kBarDelay, [this] { RunBar(); });
}

const Progression::ProgressionData& LevelComplete::Entry() const {
  return progression.progressionData.at(currentLevelIndex);
}

void LevelComplete::RunBar() {
  const Progression::ProgressionData& entry = Entry();
  Tweens().Counter(progressionText, static_cast<int>(entry.currentProgression),
                   static_cast<int>(entry.targetProgression), kBarDuration);
  Tweens().FillAmount(progressionfillImage, entry.targetProgression / kFull, kBarDuration).OnComplete([this] {
    OnBarFilled();
  });
}

void LevelComplete::OnBarFilled() {
  // TriggerLevelEnd saves the next index right after showing this panel, well before the bar has
  // filled. A saved 10 here therefore means that the level with index 9 was just won.
  if (PlayerPrefsController::GetCurrentLevel() == GlobalConstant::RateUsLevel) {
    RateusPanel->SetActive(true);
  } else {
    ShowOutcome();
  }
}

void LevelComplete::RateUsPanelClose() { ShowOutcome(); }

void LevelComplete::ShowOutcome() {
  // A second reveal would take the half-grown item's size for its true one.
  if (std::exchange(hasShownOutcome, true)) return;
  // A target of 75 stops at the plain button; 100 goes on to the reveal.
  if (Entry().targetProgression < kFull) {
    nextLevelButton->SetActive(true);
    return;
  }
  progressionfillImage->Host().SetActive(false);
  progressionImage->Host().SetActive(false);
  progressionText->Host().SetActive(false);
  RevealItem();
  SetActiveIfSet(ExcellentPanel, false);
  WeaponUnlockedPanel->SetActive(true);
  Confetti->SetActive(true);
  AudioController::Instance->PlaySound(SoundEffect::PoofVictory);
  AudioController::Instance->PlaySound(SoundEffect::GunUnlock);
}

void LevelComplete::RevealItem() {
  MenuCharacter->SetActive(true);
  // The present scale is read as the goal before the next line sets it to zero. With the two
  // swapped, the character would grow from zero to zero.
  Tweens().Scale(MenuCharacter, MenuCharacter->LocalScale(), kRevealDuration).With(Ease::OutBack);
  MenuCharacter->SetLocalScale(kZero);
  PlayRevealTween(selecteditem.at(Entry().progressionitemIndex), kRevealDuration);
  noThanksButton->SetActive(true);
  // isLeaving is read when the delay is over, so the ad button stays off if the player has left by
  // then.
  DelayedCall(kWatchAdDelay, [this] { watchAdButton->SetActive(!isLeaving); });
}

void LevelComplete::PlayRevealTween(Ref<Object> target, float duration) {
  if (target) Reveal(Tweens(), *target, RestPose::Of(*target), duration);
}

void LevelComplete::Continue() {
  if (std::exchange(isLeaving, true)) return;
  AudioController::Instance->PlaySound(SoundEffect::ButtonClickpop);
  AudioController::Instance->PlaySound(SoundEffect::CashCounterChaChing);
  uicontroller->AnimateCashFlow();
  AdsManager::Instance->ShowInterstitial(fmt::format("lvldone_{}", levelController->CurrentLevelIndex()),
                                         false);
}

void LevelComplete::WatchAd() {
  if (isLeaving) return;
  // Weapons are numbered one above the item index: item 2 unlocks and selects weapon 3.
  const int weapon = Entry().progressionitemIndex + 1;
  const auto unlock = [this, weapon](bool granted) {
    if (!granted) return;
    PlayerPrefsController::SetWeaponUnlocked(weapon);
    PlayerPrefsController::SetSelectedWeapon(weapon);
    // Set only once the reward is granted, so Continue still works after an ad that gave nothing.
    isLeaving = true;
    levelController->GoToNextLevel();
  };
  Controller::RewardedVideo({this, unlock}, fmt::format("Weapon_{}", weapon));
}

}  // namespace game
