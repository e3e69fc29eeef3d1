#pragma once

namespace game {

/// What the whole game knows about one level.
struct LevelData {
  /// Unless it is a bonus level, finding this many wins it.
  int totalthieves = 0;
  /// For the author only: an end cut-scene plays whenever the `LevelRoot` has one.
  bool hasEndCutscene = false;
  /// Base building is offered before this level.
  bool hasMeta = false;
  /// A chase, which its `BonusThiefManager` runs.
  bool bonusLevel = false;
  /// For the author only.
  bool bossLevel = false;
  /// Paid for each thief caught.
  float levelThiefCash = 0;
  /// Counted up on the level-complete screen.
  int totalLevelCash = 0;
  /// The map is shown before this level.
  bool hasProgressionLevel = false;
};

}  // namespace game
