/*
 * Maps each game state to a panel object and sends most changes of screen through `ShowPanel`,
 * which hides the whole set before it switches one on. `OnCreate` fills the maps and the effect
 * pools, so it has to run before any show or hide; `OnFirstFrame` then clears the screen. Once a
 * level has ended, `MayShow` lets only the two end panels through, and these come either from a
 * timed routine or at once when a civilian is killed. Pausing works through the global time scale,
 * and the main cash label follows the balance cached in `Cash`.
 */
#include "game/ui/ui_controller.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_manager.h"
#include "game/core/game_controller.h"
#include "game/core/level_controller.h"
#include "game/core/player_prefs_controller.h"
#include "game/core/singleton.h"
#include "game/gameplay/characters/bonus_thief_manager.h"
#include "game/gameplay/characters/characters.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/gameplay/tools/weapon_controller.h"
#include "game/monetization/ads/ads_manager.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/ui/collecting_coin.h"
#include "game/ui/gameplay_ui_panel.h"

namespace game {
namespace {

constexpr int kFirstLevelWithMaps = 2;
// In seconds, like the durations below. The loss panel does not wait for it; only the sound, the
// vibration and the stop to shooting do.
constexpr float kFailureFeedbackDelay = 0.5f;
constexpr float kButtonCloseDuration = 0.3f;
constexpr float kCashFlowCountDuration = 2;
constexpr float kCashCounterDuration = 1;

void Play(SoundEffect sfx) { AudioController::Instance->PlaySound(sfx); }

void AnnouncePress(std::string_view button, SoundEffect sfx = SoundEffect::ButtonClick) {
  Log::Info("{} button pressed", button);
  Play(sfx);
}

void StopScannerHum() {
  AudioController::Instance->StopStoppableSound(SoundEffect::ScannerUse);
  AudioController::Instance->StopSoundLoop();
}

/// A chase must not be lost behind the main menu.
void HoldTheChase(bool held) {
  // A scene without a chase has nothing to hold, so the call then does nothing.
  if (const Ref<BonusThiefManager> chase = Scenes::Find<BonusThiefManager>()) chase->SetHeld(held);
}

int LevelCash() { return LevelController::Instance->LevelInPlay().totalLevelCash; }

/// A menu that was still closing when the level ended must not take the end panel's place.
bool MayShow(GameState state) {
  if (state == GameState::LevelComplete || state == GameState::GameOver) return true;
  // Without a level controller no level can have ended, so every panel may show.
  return !LevelController::Instance || !LevelController::Instance->HasEnded();
}

/// Does nothing, and logs nothing, when `key` has no object.
template <class Key>
void Switch(std::map<Key, Ref<Object>>& objects, Key key, bool on, std::string_view kind) {
  // `operator[]` adds an empty entry for an unknown key. It tests false here, which ends the call
  // before the log line.
  if (!objects[key]) return;
  objects[key]->SetActive(on);
  Log::Info("{} {}: {}", on ? "Showing" : "Hiding", kind, NameOf(key));
}

}  // namespace

void UIController::OnCreate() {
  BecomeInstanceOrLeave(Instance, this);
  // The maps copy the references as they are now, so a panel or button field that is assigned
  // later has no effect on showing and hiding.
  _panelMap = {{GameState::MainMenu, mainMenuPanel},
               {GameState::GameplayHUD, gameplayHudPanel},
               {GameState::Setting, settingsPanel},
               {GameState::GameOver, gameOverPanel},
               {GameState::Pause, pauseMenuPanel},
               {GameState::WeaponSelect, weaponSelectPanel},
               {GameState::ScannerSelect, scannerSelectPanel},
               {GameState::LevelComplete, CompletePanel},
               {GameState::MapsMenu, MenuMapsPanel}};
  _buttonMap = {{Buttons::Gameplay, PlayButton}, {Buttons::Settings, SettingsButton}};
  Cash = CashManager::Cash();
  _smokePool.Build(Host(), "SmokeVFXPool", smokeVFXSource, smokePoolSize);
  _coinPool.Build(Host(), "CoinVFXPool", coinVFXSource, coinPoolSize);
  // Decided once, at creation: with the limit at 2, a current level of 1 hides the button and 2
  // shows it.
  SetActiveIfSet(MapsButton, PlayerPrefsController::GetCurrentLevel() >= kFirstLevelWithMaps);
}

void UIController::OnEnable() {
  // Paired with the `Remove` in `OnDisable`, so that kills reach this controller only while it is
  // enabled and enabling it again does not leave two registrations.
  Characters::OnCivilianKilled.Add(this, &UIController::OnCivilianKilled);
  if (GameplayCash) GameplayCash->text = std::to_string(CashManager::Cash());
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void UIController::OnDisable() { Characters::OnCivilianKilled.Remove(this, &UIController::OnCivilianKilled); }

void UIController::OnFirstFrame() {
  HideAllPanels();
  UpdateCashDisplay(Cash);
}

void UIController::ShowMessage(std::string_view message) { Log::Info("UI Message: {}", message); }

void UIController::ShowPanel(GameState panelType) {
  const Ref<Object> panel = _panelMap[panelType];
  // Both checks come before the hiding; otherwise a refused request would leave a blank screen.
  if (!panel || !MayShow(panelType)) return;
  HideAllPanels();
  panel->SetActive(true);
}

// Differs from `ShowPanel` when the state has no panel: the others are already hidden by the time
// `ShowPanel` gives up, so the screen ends up empty instead of unchanged. A state that `MayShow`
// refuses changes nothing in either.
void UIController::ShowOnly(GameState panelType) {
  if (!MayShow(panelType)) return;
  HideAllPanels();
  ShowPanel(panelType);
}

void UIController::ShowPaneladditive(GameState panelType) { Switch(_panelMap, panelType, true, "panel"); }

void UIController::HidePanel(GameState panelType) { Switch(_panelMap, panelType, false, "panel"); }

void UIController::HideAllPanels() {
  for (const auto& [state, panel] : _panelMap) SetActiveIfSet(panel, false);
}

// The match is exact, so any other text, as before the first `SetPanel`, leaves the screen as it
// is.
void UIController::OpenPanels() {
  if (currentSelectedPanel == "Weapons") OpenWeaponSelectionPanel();
  if (currentSelectedPanel == "Scanners") OpenScannerSelectionPanel();
}

void UIController::OpenWeaponSelectionPanel() { ShowOnly(GameState::WeaponSelect); }

void UIController::OpenScannerSelectionPanel() { ShowOnly(GameState::ScannerSelect); }

void UIController::OpenMainMenuPanel() {
  Play(SoundEffect::ButtonClick);
  ShowOnly(GameState::MainMenu);
}

void UIController::ShowButton(Buttons buttonType) { Switch(_buttonMap, buttonType, true, "button"); }

void UIController::HideButton(Buttons buttonType) { Switch(_buttonMap, buttonType, false, "button"); }

void UIController::HideAllButtons() {
  for (const auto& [key, button] : _buttonMap) SetActiveIfSet(button, false);
}

void UIController::SmoothCloseButtons(Ref<Object> button) {
  Tweens().Scale(button, kZero, kButtonCloseDuration).With(Ease::InBack).OnComplete([button] {
    // The object goes off before its scale returns to full, so the jump in size is not seen and
    // the next `ShowButton` finds it at normal size.
    button->SetActive(false);
    button->SetLocalScale(kOne);
  });
}

void UIController::PlayLevelComplete() { Play(SoundEffect::Whoosh); }

void UIController::PlayClickSound() { Play(SoundEffect::ButtonClickpop); }

void UIController::EquipScanner(int snum) { EquipableManager::Instance->EquipScanner(snum); }

void UIController::EquipWeapon(int wnum) { EquipableManager::Instance->EquipWeapon(wnum); }

// Changes the cached balance and the main menu's label, but does not store anything. `Cash` is
// updated even when there is no label.
void UIController::UpdateCashDisplay(int cash) {
  Cash = cash;
  if (UIMainCash) UIMainCash->text = std::to_string(cash);
}

void UIController::SetLevelCompleteCashText(int value) {
  LevelCompleteCash->text = std::to_string(std::max(value, 0));
}

void UIController::AnimateCashFlow() {
  // Read afresh because the level paid while it was played, so the cached balance may be behind.
  Cash = CashManager::Cash();
  const int reward = LevelCash();
  // Neither continue button can be pressed while the coins fly and the next level is on its way.
  multiplierContinueButtonLC->Get<Button>()->interactable = false;
  continueButtonLC->SetActive(false);
  Tweens().Counter(LevelRewardText, 0, reward, kCashFlowCountDuration).With(Ease::OutQuint).KeepAlive();
  // The balance already contains the reward, so the count has to start below it: a balance of 250
  // with a reward of 100 runs from 150 to 250. A balance of 80 with the same reward starts at 0,
  // not at -20.
  const int balanceBefore = Cash > reward ? Cash - reward : 0;
  coinColllection->AnimateCoinCollection(balanceBefore, Cash,
                                         {this, [] { LevelController::Instance->GoToNextLevel(); }});
}

void UIController::AnimateLevelCompleteCashCounter() {
  Log::Info("Animating Level Complete Cash Counter");
  const int reward = LevelCash();
  Tweens().Counter(LevelRewardText, 0, reward, kCashCounterDuration).With(Ease::OutQuint).KeepAlive();
  Play(SoundEffect::CashCount);
  // Stored at once, while the counter is still running, so the payment does not depend on the
  // animation reaching its end. The sum builds on the cached `Cash`, not on a fresh reading.
  CashManager::SetCash(CashManager::Plus(Cash, reward).Balance());
}

void UIController::LevelCompleteScreen(float timer) { Start(ShowLevelCompleteAfter(timer)); }

void UIController::LevelFailedScreen(float timer) { Start(ShowLevelFailedAfter(timer)); }

Routine UIController::ShowLevelCompleteAfter(float seconds) {
  // The wait is in game time, so a pause, which sets the time scale to 0, holds the end panel back
  // as well.
  co_await Seconds(seconds);
  ShowPanel(GameState::LevelComplete);
  Play(SoundEffect::LevelComplete);
  Play(SoundEffect::LevelCompleteSfx);
  Log::Info("Level Complete! Showing Level Complete panel.");
}

Routine UIController::ShowLevelFailedAfter(float seconds) {
  co_await Seconds(seconds);
  ShowPanel(GameState::GameOver);
  StopScannerHum();
  Log::Info("Level Failed! Showing Level Failed panel.");
}

void UIController::OnCivilianKilled() {
  // Ends the level before anything else. When `EndAsLost` returns false, none of the steps below
  // run, so the panel, the feedback and the fail event go only with a loss that it accepted.
  if (!LevelController::Instance->EndAsLost()) return;
  _uiPanel->DeActivateAfterDelay();
  // The lambda captures nothing and finds the singletons when it runs, by which time the panel
  // below is already up.
  DelayedCall(kFailureFeedbackDelay, [] {
    StopScannerHum();
    Play(SoundEffect::GameOverSfx);
    VibrationManager::Instance->PlayFailure();
    WeaponController::instance->SetCanShoot(false);
  });
  ShowPanel(GameState::GameOver);
  AnalyticsManagerBrix::instance->ProgressionEvent(AnalyticsManagerBrix::kFail,
                                                   LevelController::Instance->CurrentLevel());
}

void UIController::OnStartGameButtonPressed() {
  AnnouncePress("Start Game");
  if (GameController::Instance) GameController::Instance->StartGame();
  LevelController::Instance->PlayCurrentTimeline();
  // Undoes the hold that `OnQuitToMainMenuButtonPressed` sets, so a chase that was left behind the
  // menu moves again.
  HoldTheChase(false);
  UIMainCash->Host().Parent()->SetActive(false);
  AnalyticsManagerBrix::instance->ProgressionEvent(AnalyticsManagerBrix::kStart,
                                                   LevelController::Instance->CurrentLevelIndex());
}

void UIController::OnOpenSettingsButtonPressed() {
  AnnouncePress("Settings");
  ShowPanel(GameState::Setting);
  VibrationManager::Instance->PlayUIPop();
}

void UIController::OnCloseSettingsButtonPressed() {
  AnnouncePress("Close Settings");
  ShowPanel(GameState::MainMenu);
}

void UIController::OnPauseButtonPressed() {
  AnnouncePress("Pause");
  // Game time stands still until resuming or quitting sets the scale back to 1.
  Time::SetScale(0);
  ShowPanel(GameState::Pause);
}

void UIController::OnResumeButtonPressed() {
  AnnouncePress("Resume");
  Time::SetScale(1);
  ShowPanel(GameState::GameplayHUD);
}

void UIController::OnQuitToMainMenuButtonPressed() {
  AnnouncePress("Quit to Main Menu");
  // A pause may have left the scale at 0; without this, game time would stay stopped behind the
  // menu and after the next start.
  Time::SetScale(1);
  if (GameController::Instance) GameController::Instance->EndGame();
  HoldTheChase(true);
  ShowPanel(GameState::MainMenu);
  // The start button hid the badge, and the level may have paid since.
  UIMainCash->Host().Parent()->SetActive(true);
  UpdateCashDisplay(CashManager::Cash());
}

void UIController::OnQuitGameButtonPressed() {
  AnnouncePress("Quit Game");
  ThisDevice().Quit();
}

void UIController::OnMapsButtonPressed() {
  AnnouncePress("Maps", SoundEffect::ButtonClickpop);
  ShowPanel(GameState::MapsMenu);
}

}  // namespace game
