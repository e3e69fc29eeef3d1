/*
 * Parses the campaign file into lists of records, progress and boss speeches, and keeps the result
 * for the run. Each rule that the data breaks ends in Fail on the field concerned, so a campaign
 * that is returned has passed the checks made here.
 */
#include "content/levels/campaign.h"

#include <fmt/core.h>

#include "engine/base/data.h"
#include "engine/base/per_run.h"

namespace content {
namespace {

using namespace engine;

constexpr std::string_view kFile = "levels/campaign.json";
constexpr int kLastItem = 3;
constexpr int kMostThieves = 100;
constexpr int kMostCash = 100000;

PerRun<std::shared_ptr<const Campaign>> loaded;

game::LevelData ReadRecord(const Data& data) {
  game::LevelData level{.totalthieves = data["totalthieves"].InRange(1, kMostThieves),
                        .hasEndCutscene = data.Get("hasEndCutscene", false),
                        .hasMeta = data.Get("hasMeta", false),
                        .bonusLevel = data.Get("bonusLevel", false),
                        .bossLevel = data.Find("boss") != nullptr,
                        .totalLevelCash = data.Get<int>("totalLevelCash"),
                        .hasProgressionLevel = data.Get("hasProgressionLevel", false)};
  if (level.bonusLevel && level.bossLevel) data["boss"].Fail("cannot be in a chase");
  // A bonus level pays nothing per thief, so its totalLevelCash has to be 0.
  const int each = level.bonusLevel ? 0 : data["levelThiefCash"].InRange(0, kMostCash);
  level.levelThiefCash = static_cast<float>(each);
  // With 5 thieves at 20 each the file must say 100. The limits keep the product at 10,000,000 or
  // less, which fits an int.
  if (const int pay = each * level.totalthieves; level.totalLevelCash != pay) {
    data["totalLevelCash"].Fail(fmt::format("must be {}, which is what the thieves pay", pay));
  }
  return level;
}

LevelProgress ReadProgress(const Data& data) {
  // The start is read first because it is the lower limit of the end: from 40, the end may be 40
  // to 100.
  const float from = data["from"].InRange(0.0f, 100.0f);
  return {data["item"].InRange(0, kLastItem), from, data["to"].InRange(from, 100.0f)};
}

BossSpeech ReadSpeech(const Data& data) {
  BossSpeech speech{data.Get<std::string>("name"), {}};
  for (const Data& line : data["lines"].Items()) speech.lines.push_back(line.As<std::string>());
  if (speech.lines.empty()) data["lines"].Fail("needs a line: he runs when the dialogue ends");
  return speech;
}

}  // namespace

Campaign ReadCampaign(std::string_view text) {
  return Data::ReadText(text, kFile, [](const Data& file) {
    Campaign campaign;
    for (const Data& level : file["levels"].Items()) {
      // Levels must be numbered from 1 without gaps, in file order: the third entry has to say 3.
      const int number = campaign.LevelCount() + 1;
      if (level.Get<int>("level") != number) level["level"].Fail(fmt::format("must be {}", number));
      campaign.levels.push_back(ReadRecord(level));
      campaign.progress.push_back(ReadProgress(level["progress"]));
      // This list is shorter than the other two if some level has no boss. With bosses in levels 3
      // and 6 only, they get indices 0 and 1.
      if (const Data* boss = level.Find("boss")) campaign.bosses.push_back(ReadSpeech(*boss));
    }
    if (campaign.levels.empty()) file["levels"].Fail("needs a level");
    return campaign;
  });
}

std::shared_ptr<const Campaign> LoadCampaign() {
  // If reading throws, nothing is stored and the next call tries again.
  if (!*loaded) loaded = std::make_shared<const Campaign>(ReadCampaign(ReadFile(AssetPath(kFile))));
  return *loaded;
}

}  // namespace content
