#pragma once

#include "game/prelude.h"

namespace game {

class LevelController;

/// The HUD's row of icons, one per thief of the level, which flip as thieves are caught. On a bonus level it
/// switches its own object off.
class UIPanelSpawner : public Component {
 public:
  Ref<LevelController> levelController;
  Prefab defaultIconSource;
  Prefab swappedIconSource;
  /// Its children are the row.
  Ref<Object> container;

  /// Builds the row afresh.
  void RefreshUI();
  void SwapNext();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { RefreshUI(); }

  void OnThiefKilled() { SwapNext(); }
  Tween PopIn(Object& icon, float duration);

  int count = 0;
  int currentSwapIndex = 0;
};

}  // namespace game
