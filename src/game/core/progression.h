#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace game {

/// How far each level brings the player towards the next weapon.
struct Progression {
  struct ProgressionData {
    engine::Sprite blackProgressionSprite;  ///< The silhouette behind the fill.
    engine::Sprite progressionSprite;
    /// Which of the screen's items this is. It stands for the weapon with the next index.
    int progressionitemIndex = 0;
    /// In percent, before and after the level. At 100 the item is earned.
    float currentProgression = 0;
    float targetProgression = 0;
  };

  /// One for each level.
  std::vector<ProgressionData> progressionData;
};

}  // namespace game
