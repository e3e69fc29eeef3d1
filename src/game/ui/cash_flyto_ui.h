#pragma once

#include <deque>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Each time it is enabled, flies coins in an arc to a panel and then pays the level's cash for one thief.
class CashFlytoUI : public Component {
 public:
  Prefab coinSource;
  /// At least `coinVisualCount`.
  int poolSize = 10;
  int coinVisualCount = 10;
  // The coins start where they lie, so these two have no effect.
  float spawnRadius = 1.5f;
  float heightOffset = 0.5f;
  float curveHeight = 1.5f;
  float moveDuration = 0.6f;
  /// The longest that the coins lie before they fly.
  float groundDelay = 0.8f;
  Ref<Object> targetPanel;
  Ref<Camera> mainCamera;
  Ref<Camera> uiCamera;
  float targetDepthFromCamera = 2;
  Ref<Label> cashTextUI;

 private:
  void OnCreate() override;
  void OnEnable() override { TriggerCoinBurst(); }

  void TriggerCoinBurst();
  Ref<Object> GetPooledCoin();
  void ReturnToPool(Ref<Object> coin);
  Routine FlyAllCoinsAfterDelay();
  void FlyCoinToUI(Ref<Object> coin);
  void HandleFinalCashAdd();

  std::deque<Ref<Object>> coinPool;
  std::vector<Ref<Object>> activeCoins;
  float rewardCash = 0;
  int completedCoins = 0;
};

}  // namespace game
