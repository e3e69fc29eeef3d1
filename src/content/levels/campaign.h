#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/level_data.h"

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

/// assets/levels/campaign.json: what the rules and the menus need to know of every level. A level's own file
/// is read only when it is played.
struct Campaign {
  std::vector<game::LevelData> levels;
  std::vector<LevelProgress> progress;  ///< One for each level.
  std::vector<BossSpeech> bosses;       ///< In order of play. Boss i speaks through dialogue box i.

  int LevelCount() const { return static_cast<int>(levels.size()); }
};

/// Throws an `AssetError` that names the field.
Campaign ReadCampaign(std::string_view text);

/// Read once per run.
std::shared_ptr<const Campaign> LoadCampaign();

}  // namespace content
