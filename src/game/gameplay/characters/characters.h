#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// What thieves and civilians have in common.
class Characters : public Component {
 public:
  /// Raised in the frame of a thief's hit. A hidden thief or a boss is still registered then.
  static inline Event<Ref<Characters>> OnThiefKilledEvent;
  /// Raised 3 s after a civilian is shot.
  static inline Event<Ref<Characters>> OnCivilianKilled;

  // The animator's bools.
  std::string runParameter = "isRun";
  std::string deathParameter = "isDeath";
  std::string duckParameter = "isDuck";

  void InvokeCharacterEvent() { OnThiefKilledEvent.Raise(this); }
  void InvokeCivilianKilledEvent() { OnCivilianKilled.Raise(this); }
};

}  // namespace game
