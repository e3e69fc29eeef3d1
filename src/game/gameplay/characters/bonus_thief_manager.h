#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class BonusThief;

/// Runs a bonus level's chase: a wave of chasers to each segment, until all are down or one arrives.
class BonusThiefManager : public Component {
 public:
  /// With `isOpenDoor`, these swing open when the first chase starts.
  Ref<Object> Door1;
  Ref<Object> Door2;
  bool isOpenDoor = false;
  Ref<Object> player;
  /// Plays after `totalthieves` kills; its end is the level's.
  Ref<Director> bonusCutscene;
  int totalthieves = 0;

  void RegisterThief(Ref<BonusThief> thief);
  void UnregisterThief(Ref<BonusThief> thief);
  const std::vector<Ref<BonusThief>>& Enemies() const { return enemies; }

  /// Starts the registered chasers, unless a chase is under way.
  void TriggerChase();
  bool IsChasing() const { return isChasing; }
  void StopAllChases();
  /// While held, as behind the main menu, the chasers stand where they are, and none sets off.
  void SetHeld(bool held);
  void NotifyEnemyDied();
  void OnEnemyReachedEnd(Ref<BonusThief> enemy);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { isDead = false; }

  void OpenDoors();
  void FinalCutScenePlayed();
  void FinalCutSceneStopped();

  /// A chaser has arrived.
  static inline PerRun<bool> isDead;

  std::vector<Ref<BonusThief>> enemies;
  bool isdooropened = false;
  int thievesKilled = 0;
  bool isChasing = false;
  bool isHeld = false;
  int enemiesAlive = 0;
};

}  // namespace game
