#pragma once

#include <memory>
#include <string>
#include <vector>

namespace content {

/// How far a level fills the bar that earns a weapon, in percent. Item 0 is weapon 1.
struct LevelProgress {
  int item = 0;
  float from = 0;
  float to = 0;
};

struct BossSpeech {
  std::string name;
  std::vector<std::string> lines;
};

/// What the menus need to know of the level files. The rules' own records are `LevelController::levels`.
struct Campaign {
  std::vector<LevelProgress> progress;  ///< One for each level.
  std::vector<BossSpeech> bosses;       ///< In order of play. Boss i speaks through dialogue box i.

  int LevelCount() const { return static_cast<int>(progress.size()); }
};

}  // namespace content
