#pragma once

#include <deque>

#include "game/core/player_prefs_controller.h"
#include "game/prelude.h"

namespace game {

class LevelController;

/// Pays for a caught thief, and shows it as a burst of objects that fly to the HUD's cash counter.
class BurstToUI : public Component {
 public:
  static inline Ref<BurstToUI> instance;

  Ref<LevelController> levelController;
  /// Flies at scale 5, shrinking to 0.7.
  Prefab floatingObjectSource;
  /// At least `burstCount`.
  int poolSize = 20;
  int burstCount = 10;
  float spawnRadius = 1;
  float flyDuration = 0.8f;
  /// How far from the main camera a flight ends.
  float targetDepth = 5;
  float startDelay = 0.2f;
  float objectSpawnDelay = 0.05f;
  Ref<Object> targetUIRect;
  Ref<Label> counterText;
  Vec3 uiPunchScale{0.4f, 0.4f, 0};
  float uiPunchDuration = 0.3f;
  /// Also gives each arrival its sound.
  bool punchTextToo = true;
  Ref<Camera> mainCamera;
  Ref<Camera> uiCamera;
  float countDuration = 0.3f;

  /// Pays at once. While disabled or while a burst is in flight it does nothing, and pays nothing.
  void SpawnBurstToUI(Vec3 worldOrigin);

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void InitializePool();
  Ref<Object> GetPooledObject();
  void ReturnToPool(Ref<Object> obj);
  Routine Burst(Vec3 worldOrigin, CashManager::Gain gain);
  void SpawnSingleObject(Vec3 spawnPos, std::function<void()> onComplete);
  Vec3 GetTargetWorldPosition(const Object& uiElement) const;
  void AnimateUIRect();
  void AnimateCounterText(CashManager::Gain gain);

  std::deque<Ref<Object>> objectPool;
  Vec3 originalUIScale = kOne;
  float rewardCash = 0;
  bool isSpawning = false;
  int arrivals = 0;
};

}  // namespace game
