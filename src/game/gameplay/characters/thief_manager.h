#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class Thief;
class UIController;

/// The register of thieves still to be found. Its state is static; creating one empties the list.
class ThiefManager : public Component {
 public:
  /// Found in this level.
  static inline PerRun<int> ThievesKilled;
  /// The level's last thief has been found.
  static inline PerRun<bool> noReamining;

  /// A thief that is listed already is not listed again.
  static void RegisterEnemy(Ref<Thief> thief);
  /// Counts the thief as found, listed or not.
  static void UnregisterEnemy(Ref<Thief> thief);
  static int RemainingEnemies() { return static_cast<int>(_thieves->size()); }
  static const std::vector<Ref<Thief>>& Thieves() { return *_thieves; }
  /// The scene's; empty when it has none.
  static Ref<game::UIController> UIController();

 private:
  void OnCreate() override { _thieves->clear(); }

  static inline PerRun<std::vector<Ref<Thief>>> _thieves;
  static inline Ref<game::UIController> _UIController;
};

}  // namespace game
