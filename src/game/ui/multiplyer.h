#pragma once

#include "game/prelude.h"

namespace game {

class LevelController;

/// The level-complete gauge: shows the level's cash times 5, 3 or 2, by where the needle stands. It pays
/// nothing.
class Multiplyer : public Component {
 public:
  // How far from the middle the needle's local x may be.
  static constexpr float kTimesFiveReach = 75;
  static constexpr float kTimesThreeReach = 240;

  /// Moved by the scene.
  Ref<Object> NeedleTransforms;
  Ref<Label> RewardCoins;
  Ref<LevelController> levelController;

  void RewardMutiplyed() {}

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float zAngle = 0;  ///< The needle's local x.
  int MultiplyableCash = 0;
  int intreward = 0;
  int tempGold = 0;
};

}  // namespace game
