// What a level tells the analytics services as it is played, won, lost and skipped.

#include "monetization_flow.h"

namespace {

using testing::ElementsAre;

// Two frames at 60 a second, about 0.033 s: the slack allowed when a report's time is checked.
constexpr Duration kTwoFrames = 2s / 60.0;

class LevelReports : public MonetizationFlow {
 protected:
  /// Level progress as AppMetrica got it; Firebase gets the same once it is ready.
  std::vector<Json> Progress() const { return ParametersOf("AppMetrica", "GameData"); }

  /// Runs until the level's progress has one more report, and gives the time that took.
  Duration AwaitNextProgress() {
    // Counts the reports already there and waits for one more, so call it before the awaited
    // report can have been written. With two reports on entry it returns at the third. The wait is
    // limited to 10 s.
    const Duration from = Elapsed();
    const std::size_t before = Progress().size();
    Await(
        "a progress report", [&] { return Progress().size() > before; }, 10s);
    return Elapsed() - from;
  }

  /// The names of one service's events, oldest first.
  std::vector<std::string> EventsTo(std::string_view service) const {
    std::vector<std::string> names;
    for (const Json& record : Records()) {
      if (record["service"] == service) names.push_back(record["event"]);
    }
    return names;
  }
};

TEST_F(LevelReports, AShotCivilianReportsTheSavedLevelAsFailedWhenTheGameOverPanelComes) {
  // The level started as 4 is reported as LVL_3, one lower; the other tests here show the same
  // shift.
  StartLevel(4);
  Shoot(AnyCivilian());
  EXPECT_NEAR(AwaitNextProgress().count(), 3, kTwoFrames.count());
  EXPECT_TRUE(Showing("GameOverPanel"));
  // One more second gives a repeated or late report time to arrive, which the exact list below
  // would then reject.
  Run(1s);
  EXPECT_THAT(Progress(), ElementsAre(Json{{"LVL_3", "Start"}}, Json{{"LVL_3", "Fail"}}));
  EXPECT_EQ(ParametersOf("Firebase", "GameData"), Progress());
}

TEST_F(LevelReports, ALostChaseReportsNoFailure) {
  StartLevel(3);
  // Nobody is shot here: the level is left to run until it is lost by itself, and the start stays
  // its only report.
  AwaitShowing("GameOverPanel");
  Run(1s);
  EXPECT_THAT(Progress(), ElementsAre(Json{{"LVL_2", "Start"}}));
}

TEST_F(LevelReports, AWonLevelReportsItsCompletionWhenItsPanelComes) {
  StartLevel(2);
  bot.WinLevel();
  // Nothing runs between the win and this check, so the completion must be on record by the time
  // WinLevel returns.
  EXPECT_THAT(Progress(), ElementsAre(Json{{"LVL_1", "Start"}}, Json{{"LVL_1", "Complete"}}));
}

TEST_F(LevelReports, SkippingALostLevelAsksForAnAdUnderItsPlacementAndReportsTheReward) {
  StartLevel(4);
  Shoot(AnyCivilian());
  AwaitShowing("GameOverPanel");
  Tap("SkipButton");
  Run(0.5s);
  EXPECT_EQ(Save().GetString("RewardedAdPlacement"), "lvlfailed_3");
  WatchAd();
  for (const std::string_view service : {"Firebase", "GameAnalytics"}) {
    SCOPED_TRACE(service);
    const std::vector<std::string> events = EventsTo(service);
    const auto asked = std::ranges::find(events, "ADS_REWARDED_lvlfailed_3");
    // This has to stop the test on failure, since the next search begins at the request. Starting
    // there proves that the completion was reported after the request and not merely at some time.
    ASSERT_NE(asked, events.end());
    EXPECT_NE(std::find(asked, events.end(), "ADS_REWARDED_Completed"), events.end());
  }
  EXPECT_THAT(
      ParametersOf("GameAnalytics", "ad"),
      testing::Contains(Json{
          {"action", "Show"}, {"type", "RewardedVideo"}, {"sdk", "AppLovin"}, {"placement", "lvlfailed_3"}}));
}

TEST_F(LevelReports, UnlockingTheWonWeaponAsksForAnAdNamedAfterIt) {
  StartLevel(4);
  bot.WinLevel();
  AwaitShowing("WeaponUnlockedPanel");
  Tap("WatchAdButton");
  Run(0.5s);
  WatchAd();
  // The expected placement is built from the weapon selected at this point, so the test does not
  // depend on which weapon the level gives.
  const std::string placement = fmt::format("Weapon_{}", game::PlayerPrefsController::GetSelectedWeapon());
  EXPECT_EQ(Save().GetString("RewardedAdPlacement"), placement);
  EXPECT_THAT(EventsTo("Firebase"), testing::Contains("ADS_REWARDED_" + placement));
}

TEST_F(LevelReports, TheIntroOfAFreshInstallIsReportedToBothServices) {
  Restart();
  EXPECT_THAT(OtherEvents(), testing::Contains("StartCutscene"));
  EXPECT_THAT(EventsTo("GameAnalytics"), testing::Contains("Zorvik_Other_StartCutscene"));
}

TEST_F(LevelReports, EachScreenShownAndEachButtonTappedIsReportedToBothServices) {
  StartLevel(2);
  Shoot(AnyCivilian());
  AwaitShowing("GameOverPanel");
  Tap("RetryButton");
  Await("the main menu", [] { return CanTap("PlayButton"); });
  for (const std::string_view service : {"Firebase", "GameAnalytics"}) {
    SCOPED_TRACE(service);
    // Only screen and button events are kept, in the order they were sent. The match is exact, so
    // one extra, missing or swapped event fails it. The gameplay screen is reported ahead of the
    // Play tap that led to it.
    std::vector<std::string> shell;
    for (const std::string& event : EventsTo(service)) {
      if (event.starts_with("SCREEN_") || event.starts_with("BTN_")) shell.push_back(event);
    }
    EXPECT_THAT(shell,
                ElementsAre("SCREEN_Privacy", "BTN_PrivacyAccept", "SCREEN_MainMenu", "SCREEN_GameplayHud",
                            "BTN_Play", "BTN_Swap", "SCREEN_GameOver", "BTN_Retry", "SCREEN_MainMenu"));
  }
}

}  // namespace
