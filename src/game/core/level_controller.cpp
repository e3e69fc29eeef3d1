/*
 * Drives one play of a level from the saved index to the scene reload. OnFirstFrame shows the
 * intro or creates the content, PlayCurrentTimeline starts a segment, and each finished batch of
 * thieves leads to the next segment or to the win. Three latches keep the flow in order: outcome
 * fixes the result, hasEnded lets one end panel through, and hasMovedOn allows one way out. The
 * steps between them are delayed calls, so they check these latches again when they run.
 */
#include "game/core/level_controller.h"

#include <utility>

#include "engine/animation/director.h"
#include "engine/graphics/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_manager.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_root.h"
#include "game/core/player_prefs_controller.h"
#include "game/core/singleton.h"
#include "game/core/tutorial_controller.h"
#include "game/gameplay/characters/thief.h"
#include "game/gameplay/characters/thief_manager.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/gameplay/tools/scanner_controller.h"
#include "game/gameplay/tools/weapon_controller.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/ui/gameplay_ui_panel.h"
#include "game/ui/ui_controller.h"

namespace game {
namespace {

// Unscaled seconds: the pause button holds none of these back.
constexpr float kNextSegmentDelay = 2.2f;
constexpr float kEndPanelDelay = 2;
constexpr float kHandsAwayAfterWin = 0.5f;
constexpr float kHandsAwayAfterLoss = 1.5f;
// With the two values below, a win with an end cut-scene runs like this after the last catch: the
// cut-scene starts at 3 s, the hands go at 4 s and the panel comes at 6.5 s.
constexpr float kEndCutsceneDelay = 3;
constexpr float kHandsAwayInEndCutscene = 1;
constexpr float kEndCutsceneLength = 3.5f;
constexpr float kLeaveBasesDelay = 2;

constexpr float kBaseShrinkDuration = 1;

bool IsFirstLaunch() { return PlayerPrefsController::GetIsFirstLaunch() == 1; }

void EndFirstLaunch() {
  if (IsFirstLaunch()) PlayerPrefsController::SetIsFirstLaunch(0);
}

void StopScannerSound() {
  AudioController::Instance->StopStoppableSound(SoundEffect::ScannerUse);
  AudioController::Instance->StopSoundLoop();
}

void ReloadScene() { Scenes::Load(Scenes::ActiveIndex()); }

}  // namespace

int LevelController::CurrentLevel() const { return PlayerPrefsController::GetCurrentLevel(); }

void LevelController::SetCurrentLevel(int index) { PlayerPrefsController::SetCurrentLevel(index); }

void LevelController::OnCreate() {
  BecomeInstanceOrLeave(Instance, this);
  MainCamera = Camera::Main();
}

void LevelController::OnEnable() {
  // A saved index outside the table plays the first level instead, without changing what is saved.
  // With 20 levels, a saved 20 gives index 0.
  currentLevelIndex = NextLevel() ? CurrentLevel() : 0;
  // These counters are static and outlive the scene, so without the reset the last play's catches
  // would count towards this level.
  ThiefManager::ThievesKilled = 0;
  ThiefManager::noReamining = false;
  Thief::ThiefFound.Add(this, &LevelController::OnThiefFound);
}

void LevelController::OnDisable() {
  // The event is static too and would otherwise keep a handler for a controller that is gone.
  Thief::ThiefFound.Remove(this, &LevelController::OnThiefFound);
  if (StartCutscene) StartCutscene->stopped.Remove(this, &LevelController::FirstCutsceneFinished);
}

void LevelController::OnFirstFrame() {
  // On a first launch the content and the menu wait until the intro's director stops.
  if (IsFirstLaunch()) return PlayIntro();
  InstantiateCurrentLevel();
  _uiController->ShowPanel(GameState::MainMenu);
}

void LevelController::PlayIntro() {
  MainCamera->Host().SetActive(false);
  StartCutsceneObject = Instantiate(Resources<Prefab>::Load("Cutscene"));
  StartCutsceneObject->SetActive(true);
  StartCutscene = StartCutsceneObject->GetInChildren<Director>();
  StartCutscene->stopped.Add(this, &LevelController::FirstCutsceneFinished);
  StartCutscene->RebuildGraph();
  StartCutscene->Play();
  AnalyticsManagerBrix::instance->CustomOtherEvent("StartCutscene");
}

void LevelController::FirstCutsceneFinished() {
  MainCamera->Host().SetActive(true);
  InstantiateCurrentLevel();
  _uiController->ShowPanel(GameState::MainMenu);
}

void LevelController::InstantiateCurrentLevel() {
  if (currentLevelRoot) Destroy(currentLevelRoot->Host());
  Destroy(StartCutsceneObject);
  // The index counts from 0 and the resource names from 1, so index 4 loads "AllLevels/Level 5".
  Object& content =
      Instantiate(Resources<Prefab>::Load(fmt::format("AllLevels/Level {}", currentLevelIndex + 1)));
  content.SetActive(true);
  currentLevelRoot = content.Get<LevelRoot>();
  ReleaseUnusedAssets();
  if (currentLevelIndex == 0) TutorialController::Instance->PlayTutorial();
}

void LevelController::PlayCurrentTimeline() {
  // The menu's Play button can get here in the seconds before an end panel.
  if (!currentLevelRoot || IsDecided()) return;
  // With three segments, indexes 0 to 2 play and 3 falls through to the win check. There must be a
  // waypoint entry for each segment, even an empty one, because at() throws past the end.
  if (currentTimelineIndex < std::ssize(currentLevelRoot->timelines)) {
    SetActiveIfSet(currentLevelRoot->waypoints.at(currentTimelineIndex), true);
    PlayTimeline(currentLevelRoot->timelines[currentTimelineIndex]);
  } else if (LevelInPlay().bonusLevel || ThiefManager::ThievesKilled == LevelInPlay().totalthieves) {
    // The win is fixed now, two seconds before the panel, so a loss reported in between no longer
    // counts.
    DeclareWon();
    HideHands();
    DelayedCall(kEndPanelDelay, [this] { TriggerLevelEnd(); });
  }
}

void LevelController::PlayNextTimeline() {
  // The index moves at once and only the start is delayed, so CurrentTimelineIndex() already names
  // the coming segment during the wait.
  ++currentTimelineIndex;
  DelayedCall(kNextSegmentDelay, [this] { PlayCurrentTimeline(); });
}

void LevelController::PlayTimeline(Ref<Director> director) {
  // Scanner and weapon are held for the length of the segment; OnTimelineStopped gives them back.
  _scannerController->SetCanBeControlled(false);
  weaponController->SetCanShoot(false);
  if (!director) return;
  director->stopped.Add(this, &LevelController::OnTimelineStopped);
  director->Play();
}

void LevelController::OnTimelineStopped(Ref<Director> director) {
  // Each play adds the handler anew, so it has to be taken off here or a replayed director would
  // call it twice.
  director->stopped.Remove(this, &LevelController::OnTimelineStopped);
  _scannerController->SetCanBeControlled(true);
  weaponController->SetCanShoot(true);
  if (!LevelInPlay().bonusLevel && PlayerPrefsController::GetIsFirstLaunch() == 0 &&
      EquipableManager::Instance) {
    EquipableManager::Instance->EnsureScannerActive();
  }
}

void LevelController::OnThiefFound() {
  if (LevelInPlay().bonusLevel || ThiefManager::RemainingEnemies() != 0) return;
  // The segment is cleared but the level is not: with 3 of 5 thieves found, the next segment
  // follows.
  if (ThiefManager::ThievesKilled != LevelInPlay().totalthieves) {
    weaponController->SetCanShoot(false);
    PlayNextTimeline();
    return;
  }
  ThiefManager::noReamining = true;
  // False when a loss came first; then none of the winning steps are scheduled.
  if (!DeclareWon()) return;
  if (const Ref<Director> endCutscene = currentLevelRoot->endCutscene) {
    // The handler only removes itself. The end panel is timed by LevelEndCutsceneStarted, not by
    // the director stopping.
    endCutscene->stopped.Add(this, &LevelController::LevelEndCutsceneFinished);
    DelayedCall(kEndCutsceneDelay, [this] { LevelEndCutsceneStarted(); });
  } else {
    DelayedCall(kHandsAwayAfterWin, [this] { HideHands(); });
    DelayedCall(kEndPanelDelay, [this] { TriggerLevelEnd(); });
  }
}

void LevelController::LevelEndCutsceneStarted() {
  DelayedCall(kHandsAwayInEndCutscene, [this] { HideHands(); });
  currentLevelRoot->endCutscene->Host().SetActive(true);
  DelayedCall(kEndCutsceneLength, [this] { TriggerLevelEnd(); });
}

void LevelController::LevelEndCutsceneFinished() {
  currentLevelRoot->endCutscene->stopped.Remove(this, &LevelController::LevelEndCutsceneFinished);
}

void LevelController::HideHands() { _gameplayUiPanel->DeActivateAfterDelay(); }

bool LevelController::Decide(Outcome result) {
  if (IsDecided()) return false;
  outcome = result;
  weaponController->CeaseFire();
  return true;
}

bool LevelController::End(Outcome result) {
  // An open level takes this result, while a decided one keeps its own. After DeclareWon,
  // EndAsLost() therefore fails the comparison below and leaves hasEnded alone, so the win can
  // still end the level. A second TriggerLevelEnd() passes the comparison but is stopped by
  // hasEnded.
  Decide(result);
  if (outcome != result || std::exchange(hasEnded, true)) return false;
  Time::SetScale(1);
  return true;
}

void LevelController::TriggerLevelEnd() {
  if (!End(Outcome::Won)) return;
  EndFirstLaunch();
  StopScannerSound();
  _uiController->ShowPanel(GameState::LevelComplete);
  AudioController::Instance->PlaySound(SoundEffect::LevelCompleteSfx);
  VibrationManager::Instance->PlaySuccessPreset();
  // The balance already holds what this level's thieves paid, and the screen counts up to it.
  _uiController->SetLevelCompleteCashText(std::max(CashManager::Cash(), 0) - LevelInPlay().totalLevelCash);
  // Wraps round after the last level: with 20 levels, index 19 saves 0. currentLevelIndex itself
  // stays, so the panel can still look up the level just played.
  SetCurrentLevel((currentLevelIndex + 1) % static_cast<int>(levels.size()));
}

void LevelController::LevelFailedShow() {
  if (!DeclareLost()) return;
  StopScannerSound();
  DelayedCall(kHandsAwayAfterLoss, [this] { HideHands(); });
  DelayedCall(kEndPanelDelay, [this] {
    // Asked again after the delay, because another caller of EndAsLost() may have ended the level
    // meanwhile.
    if (!EndAsLost()) return;
    AudioController::Instance->PlaySound(SoundEffect::GameOverSfx);
    VibrationManager::Instance->PlayFailure();
    _uiController->ShowPanel(GameState::GameOver);
  });
}

void LevelController::LevelFailed() {
  // The saved index is untouched, so the reload plays the same level again.
  if (std::exchange(hasMovedOn, true)) return;
  StopScannerSound();
  ReloadScene();
}

void LevelController::LevelFailedSkip() {
  if (hasMovedOn) return;
  const auto skip = [this](bool granted) {
    // hasMovedOn is checked a second time since the player may have chosen to retry before the ad
    // reported back. It is not set here, because GoToNextLevel() sets it and would otherwise
    // return at once.
    if (!granted || hasMovedOn) return;
    // No wrap here: skipping the last level saves an index past the table, NextLevel() then
    // returns null, and the reloaded scene starts from the first level.
    SetCurrentLevel(currentLevelIndex + 1);
    EndFirstLaunch();
    GoToNextLevel();
  };
  Controller::RewardedVideo({this, skip}, fmt::format("lvlfailed_{}", currentLevelIndex));
}

void LevelController::GoToNextLevel() {
  if (std::exchange(hasMovedOn, true)) return;
  // The saved index has already moved on, so these flags describe the coming level. Bases take
  // precedence over the map, which CloseMetaLevel() can still show afterwards.
  const LevelData* next = NextLevel();
  if (next && next->hasMeta && PlayerPrefsController::GetIsMetaBasesComplete() == 0) {
    BackgoundObject->SetActive(true);
    LeaveLevelFor(*MetaEnvironment);
  } else if (next && next->hasProgressionLevel) {
    LeaveLevelFor(*ProgressionEnvironment);
  } else {
    ReloadBehindLoadingScreen();
  }
}

void LevelController::CloseMetaLevel() {
  AudioController::Instance->PlaySound(SoundEffect::ButtonClickpop);
  if (const LevelData* next = NextLevel(); next && next->hasProgressionLevel) {
    HideLevel();
    MetaEnvironment->SetActive(false);
    // The map appears only once the bases have shrunk away.
    Tweens()
        .Scale(GameController::Instance->Metabase, kZero, kBaseShrinkDuration)
        .With(Ease::Linear)
        .OnComplete([this] { ProgressionEnvironment->SetActive(true); });
    return;
  }
  DelayedCall(kLeaveBasesDelay, [this] {
    MetaEnvironment->SetActive(false);
    ReloadBehindLoadingScreen();
  });
}

void LevelController::CloseProgressionLevel() {
  AudioController::Instance->PlaySound(SoundEffect::ButtonClickpop);
  ReloadBehindLoadingScreen();
}

const LevelData* LevelController::NextLevel() const {
  const int index = CurrentLevel();
  return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}

void LevelController::HideLevel() {
  if (currentLevelRoot) currentLevelRoot->Host().SetActive(false);
}

void LevelController::LeaveLevelFor(Object& environment) {
  HideLevel();
  _uiController->HideAllPanels();
  environment.SetActive(true);
}

void LevelController::ReloadBehindLoadingScreen() {
  LoadingScreen->SetActive(true);
  ReloadScene();
}

}  // namespace game
