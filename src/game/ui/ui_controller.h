#pragma once

#include <map>
#include <string>

#include "game/prelude.h"
#include "game/ui/effect_pool.h"
#include "game/ui/game_state.h"

namespace game {

class CollectingCoin;
class GameplayUiPanel;

class IUIController {
 public:
  /// Writes to the log.
  virtual void ShowMessage(std::string_view message) = 0;
  /// The game shows no score, so this has no effect.
  virtual void UpdateScoreDisplay(int score) = 0;
  /// Hides every other panel. A state without a panel leaves the screen as it is, and so does any but an end
  /// panel once the level has ended.
  virtual void ShowPanel(GameState panelType) = 0;
  /// Shows the loadout panel that was chosen with `SetPanel`.
  virtual void OpenPanels() = 0;
  virtual void HidePanel(GameState panelType) = 0;
  virtual void HideAllPanels() = 0;
  // These show their panel after `timer` seconds of game time.
  virtual void LevelCompleteScreen(float timer) = 0;
  virtual void LevelFailedScreen(float timer) = 0;
  /// Never shows less than 0.
  virtual void SetLevelCompleteCashText(int value) = 0;

 protected:
  ~IUIController() = default;
};

/// The game scene's screens: shows one panel at a time and answers the buttons of the menus.
class UIController : public Component, public IUIController {
 public:
  static inline Ref<UIController> Instance;

  Ref<GameplayUiPanel> _uiPanel;
  /// An effect switches itself off when it has played.
  Prefab smokeVFXSource;
  int smokePoolSize = 10;
  Prefab coinVFXSource;
  int coinPoolSize = 10;

  Ref<Object> mainMenuPanel;
  Ref<Object> gameplayHudPanel;
  Ref<Object> settingsPanel;
  Ref<Object> gameOverPanel;
  Ref<Object> pauseMenuPanel;
  Ref<Object> CompletePanel;
  Ref<Object> weaponSelectPanel;
  Ref<Object> scannerSelectPanel;
  Ref<Object> MenuMapsPanel;

  /// Its object's parent is the main menu's cash badge.
  Ref<Label> UIMainCash;
  Ref<Label> GameplayCash;
  Ref<Label> LevelCompleteCash;
  Ref<Label> LevelRewardText;

  Ref<Object> PlayButton;
  Ref<Object> SettingsButton;
  Ref<Object> continueButtonLC;
  /// Carries a `Button`.
  Ref<Object> multiplierContinueButtonLC;
  Ref<Object> MapsButton;
  Ref<CollectingCoin> coinColllection;

  void ShowMessage(std::string_view message) override;
  void UpdateScoreDisplay(int) override {}
  void ShowPanel(GameState panelType) override;
  void OpenPanels() override;
  void HidePanel(GameState panelType) override;
  void HideAllPanels() override;
  void LevelCompleteScreen(float timer) override;
  void LevelFailedScreen(float timer) override;
  void SetLevelCompleteCashText(int value) override;

  /// Shows a panel over the others.
  void ShowPaneladditive(GameState panelType);
  /// "Weapons" or "Scanners".
  void SetPanel(std::string panel) { currentSelectedPanel = std::move(panel); }
  void OpenWeaponSelectionPanel();
  void OpenScannerSelectionPanel();
  void OpenMainMenuPanel();

  void ShowButton(Buttons buttonType);
  void HideButton(Buttons buttonType);
  void HideAllButtons();
  void SmoothCloseButtons(Ref<Object> button);
  void changebuttondetails() {}

  void PlayLevelComplete();
  void PlayClickSound();
  void EquipScanner(int snum);
  void EquipWeapon(int wnum);

  // The caller places the effect and switches it on.
  Ref<Object> GetPooledSmokeVFX() { return _smokePool.Take(); }
  Ref<Object> GetPooledCoinVFX() { return _coinPool.Take(); }

  void UpdateCashDisplay(int cash);
  /// Shows the level's cash, which was paid during the level, flying into the balance; then moves on.
  void AnimateCashFlow();
  /// Counts the level's cash up and pays it.
  void AnimateLevelCompleteCashCounter();

  void OnStartGameButtonPressed();
  void OnOpenSettingsButtonPressed();
  void OnCloseSettingsButtonPressed();
  void OnPauseButtonPressed();
  void OnResumeButtonPressed();
  /// The level stays as it is, behind the menu.
  void OnQuitToMainMenuButtonPressed();
  void OnQuitGameButtonPressed();
  void OnMapsButtonPressed();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  void OnCivilianKilled();
  Routine ShowLevelCompleteAfter(float seconds);
  Routine ShowLevelFailedAfter(float seconds);
  void ShowOnly(GameState panelType);

  EffectPool _smokePool;
  EffectPool _coinPool;
  /// The balance as last read or given.
  int Cash = 0;
  std::map<GameState, Ref<Object>> _panelMap;
  std::map<Buttons, Ref<Object>> _buttonMap;
  std::string currentSelectedPanel;
};

}  // namespace game
