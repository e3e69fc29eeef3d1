// What the analytics hub hands on, and when.

#include <filesystem>
#include <fstream>
#include "engine/base/assets.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/analytics/analytics_records.h"

#include "monetization_flow.h"
#include "services/local/local_analytics.h"

namespace {

using services::LocalSettings;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(NestedJson, NamesAndTextsAreEscapedSoThatTheResultParses) {
  const std::vector<std::string> elements{"level \"one\"", "back\\slash", "line\nbreak"};
  const auto parsed = nlohmann::json::parse(game::ToNestedJson(elements));
  // The last element becomes the innermost value and those before it become nested keys, the first
  // outermost. Comparing parsed JSON leaves the spelling of the escapes free.
  EXPECT_EQ(parsed, (nlohmann::json{{"level \"one\"", {{"back\\slash", "line\nbreak"}}}}));
  // A single element has no key to sit under, so it becomes a plain JSON string.
  EXPECT_EQ(nlohmann::json::parse(game::ToNestedJson(std::vector<std::string>{"only"})), "only");
}

class Hub : public MonetizationFlow {
 protected:
  // Dereferences the game's instance, so the game has to be launched first.
  static game::AnalyticsManagerBrix& Facade() { return *game::AnalyticsManagerBrix::instance; }
};

TEST_F(Hub, ALevelStartReachesAppMetricaAndFirebaseOnceTheHubIsUp) {
  StartLevel(3);
  // Level 3 is reported as LVL_2, one lower. ElementsAre also fails on a second record.
  EXPECT_THAT(ParametersOf("AppMetrica", "GameData"), ElementsAre(Json{{"LVL_2", "Start"}}));
  EXPECT_THAT(ParametersOf("Firebase", "GameData"), ElementsAre(Json{{"LVL_2", "Start"}}));
}

TEST_F(Hub, LevelProgressIsDroppedUntilTheHubIsUpAndFirebaseOnlyTakesItOnceReady) {
  Services().network = LocalSettings::Network::Offline;
  Launch();
  Run(2s);
  // Sent while offline; the list checked after the network returns shows that it was dropped, not
  // queued.
  Facade().ProgressionEvent(1, 4);
  EXPECT_THAT(ParametersOf("AppMetrica", "GameData"), IsEmpty());

  Services().network = LocalSettings::Network::Online;
  Services().firebase = LocalSettings::Firebase::Unavailable;
  Run(2s);
  Facade().ProgressionEvent(2, 4);
  // A first argument of 0 or 4 adds no record, as the list below holds only the completion sent
  // with 2.
  Facade().ProgressionEvent(0, 4);
  Facade().ProgressionEvent(4, 4);
  Run(0.1s);
  EXPECT_THAT(ParametersOf("AppMetrica", "GameData"), ElementsAre(Json{{"LVL_4", "Complete"}}));
  EXPECT_THAT(ParametersOf("Firebase", "GameData"), IsEmpty());
  // Other Firebase events do get recorded, so the empty list above is particular to level
  // progress.
  EXPECT_THAT(Calls(), testing::Contains(testing::StartsWith("Firebase SCREEN_")));
}

TEST_F(Hub, TheInstallsAttributionFromAdjustIsHandedToAppMetrica) {
  Launch();
  AwaitAdNetworks();
  const auto handedOn = ParametersOf("AppMetrica", "adjust_attribution");
  ASSERT_EQ(handedOn.size(), 1);
  EXPECT_EQ(handedOn[0]["network"], "Organic");
}

TEST_F(Hub, NoKeyOrTokenReachesTheRecordsOrTheLog) {
  StartLevel(2);
  std::vector<std::string> secrets;
  for (const auto& [file, field] : {std::pair{"config/app_metrica.json", "apiKey"},
                                    {"config/adjust.json", "appToken"},
                                    {"config/publisher.json", "adjustGameDataToken"}}) {
    // Read from the same settings the game ships with, so the check follows any change of key.
    std::ifstream settings(engine::AssetPath(file));
    secrets.push_back(nlohmann::json::parse(settings)[field]);
  }
  std::ifstream records(SaveFolder() + "analytics.jsonl");
  const std::string text{std::istreambuf_iterator<char>(records), {}};
  // Without this, an empty or unreadable file would pass the checks below.
  ASSERT_THAT(text, testing::HasSubstr("AppMetrica"));
  for (const std::string& secret : secrets) {
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(secret)));
    EXPECT_EQ(log.Count(secret), 0) << secret;
  }
}

TEST_F(Hub, TheRecordsStayBoundedAndKeepOneFileOfThoseBefore) {
  Launch();
  Run(1s);
  const std::string text(200, 'x');
  // At least 1.6 million characters in all, enough to fill the file and have it set aside.
  for (int call = 0; call < 8000; ++call) Facade().CustomBtnEvent(text);
  const auto size = std::filesystem::file_size(SaveFolder() + "analytics.jsonl");
  const auto old = std::filesystem::file_size(SaveFolder() + "analytics.old.jsonl");
  // A file is set aside only once it has reached the limit, so it may exceed it by the last
  // record, for which 512 bytes are allowed.
  EXPECT_LE(old, services::LocalAnalytics::kLargestFile + 512);
  EXPECT_GE(old, services::LocalAnalytics::kLargestFile);
  EXPECT_LT(size, services::LocalAnalytics::kLargestFile);
  // The newest call must survive the change of files.
  EXPECT_EQ(Records().back()["event"], "BTN_" + text);
}

}  // namespace
