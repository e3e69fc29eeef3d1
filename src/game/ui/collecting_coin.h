#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class UIController;

/// The level-complete screen's cloud of coins, which fly one by one into the balance.
class CollectingCoin : public Component {
 public:
  Ref<Object> coinParent;
  /// Its local position is the cloud's centre within `coinParent`.
  Ref<Object> spawnLocation;
  Prefab coinSource;
  Ref<Object> endPosition;
  Ref<UIController> uIController;
  int coinAmount = 15;
  float collectionDuration = 0.7f;
  float spread = 250;
  float staggerDelay = 0.03f;
  float burstDuration = 0.5f;
  float burstPunchStrength = 30;
  int burstVibrato = 5;
  float reactionPunchScale = 0.4f;
  float reactionDuration = 0.2f;

  /// `onComplete` follows the last landing, or an error. A collection that a new call cuts off never
  /// completes.
  void AnimateCoinCollection(int startValue, int endValue, Callback<> onComplete = {});

 private:
  Routine CollectCoinsRoutine(int startValue, int endValue);
  void CleanupOldCoins();
  Routine SpawnCoinsRoutine();
  Routine MoveAllCoinsToTargetRoutine(int startValue, int endValue);
  Routine MoveSingleCoinRoutine(Ref<Object> coin, int value);
  void ReactToCollection();

  std::vector<Ref<Object>> _coins;
  Tween _coinReactionTween;
  int _activeCoinMovers = 0;
};

}  // namespace game
