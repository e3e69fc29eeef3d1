/*
 * Checks that the campaign and level readers reject bad content with a message that names the file
 * and the field. Each case takes a shipped JSON file, changes or removes one value, and hands the
 * text to the real reader, whose complaint comes back as a string. Two tests use tables of chosen
 * faults; the last puts junk at every path of three levels. The cases therefore lean on the
 * shipped content, and an edit to those files can call for new paths or numbers here.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/levels/level_plan.h"

namespace content {
namespace {

using nlohmann::json;
using testing::StartsWith;

constexpr int kTutorial = 1;
constexpr int kMarket = 2;
constexpr int kChase = 3;
constexpr int kBoss = 4;
// A null pointer, told apart from the JSON text "null", which is an ordinary replacement value.
constexpr const char* kRemoved = nullptr;

json Shipped(const std::string& file) { return json::parse(ReadFile(AssetPath(file))); }

// Works on a copy. `value` is JSON text, so a string needs its own quotes, as in R"("moon")". A
// path that does not exist yet is added: "/segments/1" gives the tutorial its second segment.
// Removing a missing path throws a JSON exception instead, which fails the test.
json Changed(const json& file, const std::string& path, const char* value) {
  if (value == kRemoved) return file.patch({{{"op", "remove"}, {"path", path}}});
  json changed = file;
  changed[json::json_pointer(path)] = json::parse(value);
  return changed;
}

/// Empty when `read` finds nothing wrong.
std::string ComplaintOf(const std::function<void()>& read) {
  // Only `AssetError` counts as a complaint. Any other exception escapes and fails the test, so a
  // reader cannot pass by letting a raw JSON error through.
  try {
    read();
  } catch (const AssetError& error) {
    return error.what();
  }
  return "";
}

// `number` counts from 1 as players do, while `ReadLevel` takes an index from 0.
std::string LevelComplaint(int number, const std::string& text) {
  return ComplaintOf([&] { ReadLevel(*LoadCampaign(), number - 1, text); });
}

// Paths and complaints count entries from 0, so levels[1] is level 2. Removing "/levels/1" moves
// level 3 into its place, and the reader then finds a 3 where it must have a 2.
TEST(CampaignFile, AnEntryThatWouldBreakTheRulesIsRejectedByField) {
  const struct {
    const char *path, *value, *complaint;
  } faults[] = {
      {"/levels/1/totalLevelCash", "50", "levels[1].totalLevelCash must be 75"},
      {"/levels/2/totalLevelCash", "175", "levels[2].totalLevelCash must be 0"},
      {"/levels/3/boss/lines", "[]", "levels[3].boss.lines needs a line"},
      {"/levels/3/bonusLevel", "true", "levels[3].boss cannot be in a chase"},
      {"/levels/1/progress/to", "10", "levels[1].progress.to must be from 25 to 100"},
      {"/levels/1", kRemoved, "levels[1].level must be 2"},
      {"/levels", "[]", "levels needs a level"},
  };
  for (const auto& [path, value, complaint] : faults) {
    const std::string text = Changed(Shipped("levels/campaign.json"), path, value).dump();
    EXPECT_THAT(ComplaintOf([&] { ReadCampaign(text); }),
                StartsWith(std::string("levels/campaign.json: ") + complaint));
  }
}

// Each fault breaks one rule of an otherwise playable level. The first puts a second thief into
// the tutorial, whose campaign entry promises 1. In the chase the chasers count as thieves too, so
// removing one leaves 6 of the promised 7.
TEST(LevelFile, ALevelThatCouldNotBePlayedIsRejectedByField) {
  const char* thief = R"({"at": [0,0], "is": "thief"})";
  const char* boss = R"({"at": [0,0], "is": "boss", "costume": "king", "run": [[5,5]]})";
  const struct {
    int level;
    const char *path, *value, *complaint;
  } faults[] = {
      {kTutorial, "/segments/0/people/1", thief,
       "segments hold 2 thieves, but the campaign's totalthieves is 1"},
      {kTutorial, "/segments/1", "{}", "segments must be a single one"},
      {kTutorial, "/location", R"("moon")", "location is no file"},
      {kTutorial, "/props/0/model", R"("props/ufo")", "props[0].model is no file"},
      {kTutorial, "/ending", R"({"cues": [{"for": 1}]})", "ending needs hasEndCutscene"},
      {kTutorial, "/segments/0/people/0", boss, "segments[0].people holds a boss who has no lines"},
      {kMarket, "/segments/0/people", "[]", "segments[0].people needs a thief"},
      {kMarket, "/segments/1/people/0/in", R"("officer")", "segments[1].people[0].in must name a prop"},
      {kMarket, "/segments/1/people/1/speed", "0", "segments[1].people[1].speed must be from"},
      {kMarket, "/segments/0/cues", R"([{"camera": {"at": [0,0]}}])",
       "segments[0].cues cannot move the camera"},
      {kMarket, "/actors/0/name", R"("van")", "actors[0].name is taken"},
      {kMarket, "/ending", kRemoved, "lacks the field \"ending\""},
      {kMarket, "/ending/cues/0", R"({"name": "officer", "play": "fly"})", "ending.cues[0].play is nothing"},
      {kMarket, "/ending/cues/0", R"({"sound": "Moo"})", "ending.cues[0].sound is no sound"},
      {kChase, "/segments/1/chasers/0", kRemoved,
       "segments hold 6 thieves, but the campaign's totalthieves is 7"},
      {kChase, "/segments/1/chasers", "[]", "segments[1].chasers needs a chaser"},
      {kChase, "/segments/0/chasers/1/run", "[]", "segments[0].chasers[1] needs a run"},
      {kChase, "/segments/0/chasers/1/speed", "0.1", "segments[0].chasers[1].speed must be from"},
      {kChase, "/segments/0/people/0", thief, "segments[0].people cannot hold a thief"},
      {kChase, "/doors/1", kRemoved, "doors must be the left and the right one"},
      {kChase, "/ending/cues", "[]", "ending needs cues"},
      {kBoss, "/segments/0/people/0", boss, "segments[0].people cannot hold a boss"},
      {kBoss, "/segments/1/people/1", thief, "segments[1].people cannot hold other thieves"},
      {kBoss, "/segments/1/people/0", thief, "segments[1].people needs the boss"},
      {kBoss, "/segments/1/people/0/run", kRemoved, "segments[1].people[0] needs a run"},
      {kBoss, "/segments/1/people/0/costume", R"("jester")", "segments[1].people[0].costume is no boss's"},
      {kBoss, "/cutscenes/0", R"({"after": "segment3"})",
       "cutscenes[0].after must name an earlier cut-scene"},
  };
  for (const auto& [level, path, value, complaint] : faults) {
    const std::string file = LevelFileName(level - 1);
    EXPECT_THAT(LevelComplaint(level, Changed(Shipped(file), path, value).dump()),
                StartsWith(file + ": " + complaint));
  }
}

/// The path of every value in `value`, of lists and objects too.
void CollectPaths(const json& value, const std::string& path, std::vector<std::string>& paths) {
  // A list's keys are its indices, so {"a": [5]} gives "/a" and "/a/0". Keys are not escaped, so
  // they must hold no "/" or "~", which mean something else in a JSON pointer.
  if (!value.is_structured()) return;
  for (const auto& [key, child] : value.items()) {
    paths.push_back(path + "/" + key);
    CollectPaths(child, path + "/" + key, paths);
  }
}

TEST(LevelFile, AMangledFileIsEitherStillSoundOrBlamedByName) {
  const char* const junk[] = {kRemoved, "null", "-1", "1e30", R"("")", R"("*")", "[]", "[[]]", "{}"};
  RandomStream random;
  for (const int level : {kMarket, kChase, kBoss}) {
    const std::string file = LevelFileName(level - 1);
    const json sound = Shipped(file);
    // A file cut off after 300 characters is no longer valid JSON, and that error has to name the
    // file as well.
    EXPECT_THAT(LevelComplaint(level, sound.dump().substr(0, 300)), StartsWith(file));

    std::vector<std::string> paths;
    CollectPaths(sound, "", paths);
    for (const std::string& path : paths) {
      const std::string text = Changed(sound, path, junk[random.Index(std::size(junk))]).dump();
      // Junk may happen to suit a field, so an empty complaint is allowed. What fails is a
      // complaint without the file's name or an exception of another type; the path is printed to
      // find the value.
      EXPECT_THAT(LevelComplaint(level, text), testing::AnyOf("", StartsWith(file + ": "))) << path;
    }
  }
}

}  // namespace
}  // namespace content
