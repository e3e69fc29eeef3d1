/*
 * Recomputes the multiplied reward each frame from the level cash read on the first frame.
 */
#include "game/ui/multiplyer.h"

#include "engine/ui/label.h"
#include "game/core/level_controller.h"

namespace game {

void Multiplyer::OnFirstFrame() { tempGold = levelController->LevelInPlay().totalLevelCash; }

void Multiplyer::OnFrame() {
  zAngle = NeedleTransforms->LocalPosition().x;
  const float offset = std::abs(zAngle);
  // The limits are exclusive: 74 gives 5, 75 gives 3 and 240 gives 2.
  intreward = offset < kTimesFiveReach ? 5 : offset < kTimesThreeReach ? 3 : 2;
  MultiplyableCash = tempGold * intreward;
  RewardCoins->text = std::to_string(MultiplyableCash);
}

}  // namespace game
