#pragma once

#include "meters.h"
#include "report.h"

namespace playtest {

/// What a level costs from its menu to its end, with the view turned fully both ways in each segment.
struct LevelCost {
  int level = 0;
  desktop::DrawStats peak = {};
  /// The segment that takes most processor time to draw with the scanner over its crowd, and that time for a
  /// frame. Both are 0 for a chase.
  int busiestSegment = 0;
  double processorMs = 0;
  /// The frame that loads it and the one that first draws it.
  double reloadMs = 0;
};

/// Has the bot play from level `first` to `last`, and reports a line for each. `screen` is the player's
/// display.
std::vector<LevelCost> SurveyLevels(Player& player, MeteredScreen& screen, int first, int last,
                                    Report& report);

/// Leaves the lit scanner over the middle of the crowd. False when the game does not allow it now.
bool TryScanCrowd(Player& player);

}  // namespace playtest
