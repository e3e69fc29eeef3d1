#pragma once

#include <vector>

#include "game/core/level_data.h"
#include "game/prelude.h"

namespace game {

class GameplayUiPanel;
class LevelRoot;
class ScannerController;
class UIController;
class WeaponController;

class ILevelController {
 public:
  virtual void PlayCurrentTimeline() = 0;
  virtual void OnTimelineStopped(Ref<Director> director) = 0;
  virtual void GoToNextLevel() = 0;
  virtual bool IsLevelCompleted() const = 0;
  virtual void SetIsLevelCompleted(bool completed) = 0;
  virtual int CurrentLevel() const = 0;
  virtual void SetCurrentLevel(int index) = 0;
  virtual const std::vector<LevelData>& Levels() const = 0;
  virtual int CurrentLevelIndex() const = 0;

 protected:
  ~ILevelController() = default;
};

/// Runs one play of one level: loads its content, plays its segments, ends it and moves on. The game scene
/// is reloaded after every level, so each play has a fresh controller.
///
/// The content is the `Prefab` resource "AllLevels/Level N", with N from 1; the first launch's intro is
/// "Cutscene".
///
/// A level is first *decided*, by whichever of a win and a loss comes first, and *ends* a few seconds
/// later, when its end panel shows. Each happens once.
class LevelController : public Component, public ILevelController {
 public:
  static inline Ref<LevelController> Instance;

  Ref<UIController> _uiController;
  Ref<Object> LoadingScreen;
  Ref<ScannerController> _scannerController;
  Ref<WeaponController> weaponController;
  Ref<GameplayUiPanel> _gameplayUiPanel;
  Ref<Object> MetaEnvironment;
  Ref<Object> ProgressionEnvironment;
  Ref<Object> BackgoundObject;
  std::vector<LevelData> levels;

  /// Others read the level when they are created, and the screens hide every panel on their first frame.
  LevelController() { order = {.creation = -1, .firstFrame = 1}; }

  const std::vector<LevelData>& Levels() const override { return levels; }
  /// The level in play, from 0.
  int CurrentLevelIndex() const override { return currentLevelIndex; }
  const LevelData& LevelInPlay() const { return levels.at(currentLevelIndex); }
  /// Empty until the intro is over.
  Ref<LevelRoot> CurrentLevelRoot() const { return currentLevelRoot; }
  int CurrentTimelineIndex() const { return currentTimelineIndex; }
  /// The saved index of the level to play next, which may lie outside the table.
  int CurrentLevel() const override;
  void SetCurrentLevel(int index) override;
  /// A flag for the scene's use; the level flow leaves it alone.
  bool IsLevelCompleted() const override { return isLevelCompleted; }
  void SetIsLevelCompleted(bool completed) override { isLevelCompleted = completed; }

  /// Past the last segment, wins a level that has nothing left to do.
  void PlayCurrentTimeline() override;
  void PlayNextTimeline();
  void OnTimelineStopped(Ref<Director> director) override;

  /// These stop the shooting for good. They return false, and do nothing, when the level is already decided.
  bool DeclareWon() { return Decide(Outcome::Won); }
  bool DeclareLost() { return Decide(Outcome::Lost); }
  bool IsDecided() const { return outcome != Outcome::Open; }
  /// From here on no other panel may take the end panel's place.
  bool HasEnded() const { return hasEnded; }
  /// To be asked before showing the game-over panel: false when the level is won or has ended already.
  /// Otherwise it ends as lost, and time runs again if the game was paused.
  bool EndAsLost() { return End(Outcome::Lost); }

  /// Shows the level-complete panel and saves the progress.
  void TriggerLevelEnd();
  /// The chase is lost.
  void LevelFailedShow();
  /// Retry.
  void LevelFailed();
  /// Offers a rewarded ad to get past the level.
  void LevelFailedSkip();

  /// On to the bases, the map or the next level; only the first call counts.
  void GoToNextLevel() override;
  void CloseMetaLevel();
  void CloseProgressionLevel();

 private:
  enum class Outcome { Open, Won, Lost };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  void PlayIntro();
  void FirstCutsceneFinished();
  void InstantiateCurrentLevel();
  void PlayTimeline(Ref<Director> director);
  void OnThiefFound();
  void LevelEndCutsceneStarted();
  void LevelEndCutsceneFinished();
  void HideHands();

  bool Decide(Outcome result);
  bool End(Outcome result);

  const LevelData* NextLevel() const;
  void HideLevel();
  void LeaveLevelFor(Object& environment);
  void ReloadBehindLoadingScreen();

  Ref<Object> StartCutsceneObject;
  Ref<Director> StartCutscene;
  Ref<LevelRoot> currentLevelRoot;
  Ref<Camera> MainCamera;
  int currentLevelIndex = 0;
  int currentTimelineIndex = 0;
  bool isLevelCompleted = false;
  Outcome outcome = Outcome::Open;
  bool hasEnded = false;
  bool hasMovedOn = false;
};

}  // namespace game
