#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// Marks the root of a level's content.
class LevelRoot : public Component {
 public:
  /// The segments, in play order.
  std::vector<Ref<Director>> timelines;
  /// One for each segment, switched on when it starts. An entry may be empty.
  std::vector<Ref<Object>> waypoints;
  /// Optional. It is started by switching its object on.
  Ref<Director> endCutscene;
};

}  // namespace game
