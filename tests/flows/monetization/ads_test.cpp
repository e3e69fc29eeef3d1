// The ads as the player meets them: the interstitial's gate, what a return to the game shows, rewarded ads
// and their fallback, load retries, and where each impression's revenue goes.

#include "monetization_flow.h"

namespace {

using services::LocalSettings;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::ElementsAreArray;
using AdRoad = LocalSettings::Ads;

constexpr std::string_view kMediationFooter = "network 1";
constexpr std::string_view kSecondNetworkFooter = "network 2";
// About 0.033 s, the slack given to timings that can only be as exact as a frame.
constexpr Duration kTwoFrames = 2s / 60.0;

class AdsFlow : public MonetizationFlow {
 protected:
  /// Launches on these roads and waits until each network has had time to load its first ads.
  void LaunchWith(AdRoad mediation, AdRoad secondNetwork = AdRoad::Work) {
    // Both settings go in before the launch, so that the first loads already meet them.
    Services().mediationAds = mediation;
    Services().adMobAds = secondNetwork;
    Launch();
    AwaitAdNetworks();
    Run(2s);
  }

  bool ShowsAdOf(std::string_view network) {
    // The footer's ending tells which network served the ad; it is read only while an ad is
    // showing.
    return Showing("TestAd") && TextOf("TestAd/Footer").ends_with(network);
  }

  /// The GameAnalytics ad events as "action sdk placement".
  std::vector<std::string> AdEvents() const {
    // Keeps the order in which the events were recorded, so callers can take back() as the latest
    // one.
    std::vector<std::string> events;
    for (const Json& event : ParametersOf("GameAnalytics", "ad")) {
      events.push_back(fmt::format("{} {} {}", event["action"].get<std::string>(),
                                   event["sdk"].get<std::string>(), event["placement"].get<std::string>()));
    }
    return events;
  }

  /// Runs until the log has `count` more lines that hold `text`, and gives the time of each.
  std::vector<double> TimesOfLines(std::string_view text, int count, Duration limit) {
    std::vector<double> times;
    // Starts at the present end of the log, so earlier lines do not count. The index lives outside
    // the polled lambda, which keeps a line from being counted twice. A time is that of the poll
    // that found the line, not of the line itself, and one poll may push the result past `count`.
    std::size_t seen = log.lines.size();
    Await(
        text,
        [&] {
          for (; seen < log.lines.size(); ++seen) {
            if (log.lines[seen].find(text) != std::string::npos) times.push_back(Elapsed().count());
          }
          return std::ssize(times) >= count;
        },
        limit);
    return times;
  }
};

class Interstitials : public AdsFlow {};

TEST_F(Interstitials, TheGateCountsOnlyGameTimeSinceTheLastOneClosed) {
  Services().remoteValues["AdFrequencyTime"] = "60";
  StartLevel(2);
  AwaitAdNetworks();
  Run(61s);  // so that only the close, and not the launch, can hold the next one back
  LeaveAndReturn();
  ASSERT_TRUE(ShowsAdOf(kMediationFooter));
  WatchAd();
  const Duration closed = Elapsed();

  Tap("PauseButton");
  // Game time that has already passed since the close, including whatever the tap on the pause
  // button took. It is taken off the 60 s below.
  const Duration played = Elapsed() - closed;
  // Longer than the whole gate, so if paused time counted, the request after resuming would show
  // an ad.
  Run(90s);
  Tap("ResumeButton");
  // Brings the game time since the close to two frames short of 60 s, about 59.967 s. The four
  // frames run after the refused request carry it to about 60.033 s, so the two requests stand on
  // either side of the gate.
  Run(60s - played - kTwoFrames);
  const std::size_t adEventsBefore = AdEvents().size();
  // With false as the second argument the request is subject to the gate.
  Ads().ShowInterstitial("lvldone_1", false);
  EXPECT_EQ(AdEvents().size(), adEventsBefore) << "too soon: nothing is shown or reported";

  Run(2 * kTwoFrames);
  Ads().ShowInterstitial("lvldone_1", false);
  EXPECT_EQ(AdEvents().back(), "Show AppLovin lvldone_1");
  Run(0.5s);
  EXPECT_TRUE(ShowsAdOf(kMediationFooter));
}

TEST_F(Interstitials, MovingOnFromAWonLevelShowsOneOnceTheGateIsOpen) {
  // A gate of zero seconds is open from the start, so no waiting is needed after the launch.
  Services().remoteValues["AdFrequencyTime"] = "0";
  StartLevel(2);
  bot.WinLevel();
  Await("the level's interstitial", [this] {
    // The bot acts only while no ad is up, so that it moves on from the won level without touching
    // the ad being waited for.
    if (!Showing("TestAd")) bot.Act();
    return Showing("TestAd");
  });
  EXPECT_TRUE(ShowsAdOf(kMediationFooter));
  EXPECT_EQ(AdEvents().back(), "Show AppLovin lvldone_1");
}

TEST_F(Interstitials, ClosingTheSecondNetworksOneRestartsTheGate) {
  Services().remoteValues["AdFrequencyTime"] = "60";
  LaunchWith(AdRoad::NoFill);
  // One second past the gate, so the launch cannot be what holds the first request back.
  Run(61s);
  Ads().ShowInterstitial("lvldone_2", false);
  Run(0.5s);
  ASSERT_TRUE(ShowsAdOf(kSecondNetworkFooter));
  // The mediated miss is reported under the same placement as the second network's showing that
  // replaces it.
  EXPECT_THAT(AdEvents(), testing::IsSupersetOf({"FailedShow AppLovin lvldone_2", "Show Admob lvldone_2"}));
  WatchAd();
  Run(2s);
  // Only about 2 s of the 60 have passed since the close. An unchanged event count shows that not
  // even a FailedShow was reported, which a request reaching the empty mediation would have added.
  const std::size_t adEventsBefore = AdEvents().size();
  Ads().ShowInterstitial("lvldone_3", false);
  Run(0.5s);
  EXPECT_FALSE(Showing("TestAd"));
  EXPECT_EQ(AdEvents().size(), adEventsBefore) << "the request stops at the gate, before either network";
}

TEST_F(Interstitials, OneThatWillNotLoadIsAskedForAtLeastEveryTenSecondsOfGameTime) {
  LaunchWith(AdRoad::NoFill);
  Run(130s);  // long enough for the failures' own retries to have drawn out to a minute
  EXPECT_THAT(ParametersOf("GameAnalytics", "error"),
              testing::Contains(Json{{"severity", 4}, {"message", "AdsManager_Interstitial_NoFill"}}));
  constexpr double kLoad = 0.2;  // How long the stand-in takes to say that it has nothing.
  // Seven failures give six gaps, each allowed 10 + 0.2 + 0.033 = 10.233 s. Six such gaps and the
  // wait for the first failure fit within the 80 s limit.
  const std::vector<double> failures = TimesOfLines("Interstitial failed to load", 7, 80s);
  for (std::size_t i = 1; i < failures.size(); ++i)
    EXPECT_LE(failures[i] - failures[i - 1], 10 + kLoad + kTwoFrames.count()) << "after failure " << i;
}

TEST_F(Interstitials, OneOnScreenTakesEveryTouchAndHoldsTheGameStill) {
  StartLevel(2);
  LeaveAndReturn();
  ASSERT_TRUE(Showing("TestAd"));
  // Pausing and the blocked button are checked both during the ad and after it, so a pause left
  // behind by the close would fail here too.
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_FALSE(CanTap("PauseButton"));
  WatchAd();
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_TRUE(CanTap("PauseButton"));
}

// Declared ahead because ReturnCase holds a pointer to one of its member functions, while
// Returning itself takes ReturnCase as its parameter.
class Returning;

// What shows when the application comes back to the front, after what took it away.
struct ReturnCase {
  std::string name;
  AdRoad mediation;
  // Run on the fixture after the launch; it both takes the player away and brings them back.
  void (Returning::*leave)();
  bool showsAnAd;
  // The total granted by the end of the case, not the change on return.
  int rewards;
  // Compared only when showsAnAd is true; rows that leave it out expect the mediated network.
  std::string appOpenFrom = "AppLovin";

  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
  // raw bytes.
  friend void PrintTo(const ReturnCase& road, std::ostream* out) { *out << road.name; }
};

// The ways of leaving are public because the table of cases takes their addresses from outside the
// class.
class Returning : public AdsFlow, public testing::WithParamInterface<ReturnCase> {
 public:
  void LeaveTheApp() { LeaveAndReturn(); }
  void WatchInterstitial() {
    Ads().ShowInterstitial("lvldone_0", true);
    WatchAd();
  }
  void WatchReward() {
    AskForReward("shop");
    WatchAd();
  }
  void SkipReward() {
    AskForReward("shop");
    Tap("TestAdSkipButton");
    Run(0.5s);
  }
  // The reward is asked for but no ad is watched, so the leave that follows comes straight after
  // the failed showing.
  void LeaveAfterARewardThatFailedToShow() {
    AskForReward("shop");
    LeaveAndReturn();
  }
};

TEST_P(Returning, OnlyAReturnFromElsewhereShowsTheAppOpenInterstitial) {
  const ReturnCase& road = GetParam();
  LaunchWith(road.mediation);
  (this->*road.leave)();
  // Gives an app-open ad time to appear; without it the cases that expect none would pass too
  // early.
  Run(0.5s);
  EXPECT_EQ(Showing("TestAd"), road.showsAnAd);
  if (road.showsAnAd) {
    EXPECT_THAT(AdEvents(), testing::Contains("Show " + road.appOpenFrom + " appopen"));
  } else {
    // Looks at the whole list of events, so an app-open ad that was tried and failed would be
    // caught as well as one that showed.
    EXPECT_THAT(AdEvents(), testing::Each(testing::Not(testing::EndsWith(" appopen"))));
  }
  EXPECT_EQ(rewards, road.rewards);
}

// The first argument is empty, so the test names carry no prefix. The lambda at the end names each
// test after its row, which is why the names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    , Returning,
    testing::Values(
        ReturnCase{"LeavingTheApp", AdRoad::Work, &Returning::LeaveTheApp, true, 0},
        ReturnCase{"LeavingTheAppWithNoMediatedAd", AdRoad::NoFill, &Returning::LeaveTheApp, true, 0,
                   "Admob"},
        ReturnCase{"MediatedInterstitial", AdRoad::Work, &Returning::WatchInterstitial, false, 0},
        ReturnCase{"MediatedRewardWatched", AdRoad::Work, &Returning::WatchReward, false, 1},
        ReturnCase{"MediatedRewardSkipped", AdRoad::Work, &Returning::SkipReward, false, 0},
        ReturnCase{"LeavingAfterAMediatedRewardFailedToShow", AdRoad::FailToShow,
                   &Returning::LeaveAfterARewardThatFailedToShow, false, 0},
        ReturnCase{"SecondNetworkInterstitial", AdRoad::NoFill, &Returning::WatchInterstitial, false, 0},
        ReturnCase{"SecondNetworkRewardWatched", AdRoad::NoFill, &Returning::WatchReward, false, 1},
        ReturnCase{"SecondNetworkRewardSkipped", AdRoad::NoFill, &Returning::SkipReward, true, 1, "Admob"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsFlow, ABannerAskedForTooEarlyStaysAwayAndTheGameSceneBringsItOnceTheNetworkIsUp) {
  Services().network = LocalSettings::Network::Offline;
  Launch();
  AwaitShowing("InternetPanel");
  // Asked for while offline, before the ad networks are up.
  Ads().ShowBanner();
  Services().network = LocalSettings::Network::Online;
  AwaitAdNetworks();
  Run(1s);
  // The networks are up by now, so a banner here would mean that the early request had been kept
  // and served late.
  EXPECT_FALSE(Showing("TestBanner"));

  Tap("InternetOkButton");
  Tap("PrivacyAcceptButton");
  // Entering the game is what asks for the banner again; the test makes no second call of its own.
  Await("the main menu", [] { return CanTap("PlayButton"); });
  Run(1s);
  EXPECT_TRUE(Showing("TestBanner"));
}

TEST_F(AdsFlow, EachMediatedAdIsReadyAgainASecondAfterTheLastOneCloses) {
  // The second network has nothing to offer, so it cannot cover for a mediated ad that is not
  // ready.
  LaunchWith(AdRoad::Work, AdRoad::NoFill);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Ads().ShowInterstitial("lvldone_1", true);
    Run(0.5s);
    EXPECT_TRUE(ShowsAdOf(kMediationFooter));
    WatchAd();
    // The time allowed for the closed interstitial's successor to load. It is used by the next
    // round, while the reward below was loaded earlier.
    Run(1s);
    AskForReward("shop");
    EXPECT_TRUE(ShowsAdOf(kMediationFooter));
    WatchAd();
    Run(1s);
  }
  EXPECT_EQ(rewards, 2);
}

TEST_F(AdsFlow, TheSecondNetworkLoadsItsNextAdAfterEachCloseAndAfterEachMiss) {
  LaunchWith(AdRoad::NoFill, AdRoad::NoFill);
  // Switched on only after the first loads have come back empty. The two requests below therefore
  // still miss, and it is those misses that must set off the loads used in the rounds.
  Services().adMobAds = AdRoad::Work;
  Ads().ShowInterstitial("lvldone_1", true);
  AskForReward("shop");
  Run(1s);
  // An ad loaded because of a miss waits for the next request and does not pop up late by itself.
  EXPECT_FALSE(Showing("TestAd"));
  EXPECT_EQ(rewards, 0);

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Ads().ShowInterstitial("lvldone_1", true);
    Run(0.5s);
    EXPECT_TRUE(ShowsAdOf(kSecondNetworkFooter));
    WatchAd();
    AskForReward("shop");
    EXPECT_TRUE(ShowsAdOf(kSecondNetworkFooter));
    WatchAd();
    // One reward for each round, with nothing owed from the request that missed.
    EXPECT_EQ(rewards, round);
  }
}

class Rewarded : public AdsFlow {};

TEST_F(Rewarded, WithNoMediatedAdTheSecondNetworkServesItAfterAToast) {
  LaunchWith(AdRoad::NoFill);
  AskForReward("lvlfailed_2");
  EXPECT_EQ(TextOf("Toast"), "Rewarded ad not loaded");
  EXPECT_TRUE(ShowsAdOf(kSecondNetworkFooter));
  WatchAd();
  EXPECT_EQ(rewards, 1);
  // Both events carry the placement of the original request, so the fallback can be traced to
  // where it was asked for.
  EXPECT_THAT(AdEvents(),
              testing::IsSupersetOf({"FailedShow AppLovin lvlfailed_2", "Show Admob lvlfailed_2"}));
}

TEST_F(Rewarded, OneThatFailsToShowGrantsNothingAndTheNextIsLoadedAtOnce) {
  LaunchWith(AdRoad::FailToShow);
  AskForReward("shop");
  EXPECT_FALSE(Showing("TestAd"));
  // A failed showing differs from a missing ad: there is no toast, and the second network does not
  // step in although LaunchWith left it working.
  EXPECT_FALSE(Showing("Toast"));
  EXPECT_EQ(log.Count("Rewarded ad failed to display"), 1);

  Services().mediationAds = AdRoad::Work;
  // No wait stands between this request and the failed one, so the replacement has to be loaded as
  // soon as the failure is known.
  AskForReward("shop");
  EXPECT_TRUE(ShowsAdOf(kMediationFooter));
  WatchAd();
  EXPECT_EQ(rewards, 1);
}

TEST_F(Rewarded, WithNeitherNetworkReadyThePlayerSeesTwoToastsAndNoReward) {
  LaunchWith(AdRoad::NoFill, AdRoad::NoFill);
  AskForReward("lvlfailed_2");
  EXPECT_EQ(TextOf("Toast"), "Rewarded ad not loaded");
  // The toasts come one after the other, so the second can be read only after the first has had
  // its time.
  Run(2s);
  EXPECT_EQ(TextOf("Toast"), "Reward is not Loaded yet");
  Run(5s);
  EXPECT_FALSE(Showing("TestAd"));
  EXPECT_EQ(rewards, 0);
}

TEST_F(Rewarded, AFailedLoadIsRetriedAfterDoublingDelaysThatASuccessStartsAgain) {
  // Set here instead of through LaunchWith, whose extra two seconds would let the first failure go
  // by before TimesOfLines starts to listen.
  Services().mediationAds = AdRoad::NoFill;
  Launch();
  AwaitAdNetworks();
  constexpr double kLoad = 0.2;  // How long the stand-in takes to say that it has nothing.
  constexpr double kFrames = 0.05;
  // Seven failures give six waits, 2 + 4 + 8 + 16 + 32 + 64 = 126 s, plus 0.2 s for each load,
  // well inside the limit.
  const std::vector<double> failures = TimesOfLines("Rewarded ad failed to load", 7, 300s);
  std::vector<double> waits;
  for (std::size_t i = 1; i < failures.size(); ++i) waits.push_back(failures[i] - failures[i - 1] - kLoad);
  EXPECT_THAT(waits, ElementsAre(DoubleNear(2, kFrames), DoubleNear(4, kFrames), DoubleNear(8, kFrames),
                                 DoubleNear(16, kFrames), DoubleNear(32, kFrames), DoubleNear(64, kFrames)));

  Services().mediationAds = AdRoad::Work;
  // The retry pending after the seventh failure has to succeed within this time, so its wait
  // cannot have doubled again to 128 s.
  Run(65s);
  // The ad already loaded still shows; it is the load after its close that fails and starts the
  // delays again.
  Services().mediationAds = AdRoad::NoFill;
  AskForReward("shop");
  ASSERT_TRUE(ShowsAdOf(kMediationFooter));
  WatchAd();
  const std::vector<double> after = TimesOfLines("Rewarded ad failed to load", 2, 10s);
  // Back to 2 s, where a delay that carried on from before the success would be far longer.
  EXPECT_NEAR(after[1] - after[0] - kLoad, 2, kFrames);
}

// Where one paid impression of each kind is reported.
struct RevenueCase {
  std::string name;
  AdRoad mediation;
  std::string platform;
  std::string adjustSource;
  // Chooses which kind of ad the test asks for, and is also the value expected in the Firebase and
  // AppMetrica records.
  std::string format;
  std::string placement;
  std::string companion;  ///< The event that goes with the record, if any.

  friend void PrintTo(const RevenueCase& road, std::ostream* out) { *out << road.name; }
};

class Revenue : public AdsFlow, public testing::WithParamInterface<RevenueCase> {};

TEST_P(Revenue, EachImpressionReachesFirebaseAdjustAndAppMetrica) {
  const RevenueCase& road = GetParam();
  LaunchWith(road.mediation);
  // A banner has nothing to watch or close, so its impression only needs time to be reported.
  // ShowBanner takes no placement either, so the expected one must come from the game.
  if (road.format == "Banner") {
    Ads().ShowBanner();
    Run(1s);
  } else if (road.format == "Rewarded") {
    AskForReward(road.placement);
    WatchAd();
  } else {
    Ads().ShowInterstitial(road.placement, true);
    WatchAd();
  }
  // An empty companion leaves the check out; it does not assert that no such event was sent.
  if (!road.companion.empty()) {
    EXPECT_THAT(Calls(),
                testing::IsSupersetOf({"Firebase " + road.companion, "GameAnalytics " + road.companion}));
  }

  const auto firebase = ParametersOf("Firebase", "ad_impression");
  ASSERT_FALSE(firebase.empty());
  EXPECT_EQ(firebase.back()["ad_platform"], road.platform);
  EXPECT_EQ(firebase.back()["ad_format"], road.format);
  EXPECT_EQ(firebase.back()["ad_placement"], road.placement);
  EXPECT_EQ(firebase.back()["currency"], "USD");
  // The same impression goes to Firebase under two event names with identical parameters.
  EXPECT_EQ(ParametersOf("Firebase", "paid_ad_impression").back(), firebase.back());

  const auto adjust = ParametersOf("Adjust", "ad_revenue");
  ASSERT_FALSE(adjust.empty());
  EXPECT_EQ(adjust.back()["source"], road.adjustSource);
  EXPECT_EQ(adjust.back()["placement"], road.placement);
  // Compared with what Firebase received, not with a fixed sum, so the services must agree
  // whatever an ad pays.
  EXPECT_DOUBLE_EQ(adjust.back()["amount"].get<double>(), firebase.back()["value"].get<double>());

  const auto appMetrica = ParametersOf("AppMetrica", "ad_revenue");
  ASSERT_FALSE(appMetrica.empty());
  EXPECT_EQ(appMetrica.back()["type"], road.format);
  EXPECT_EQ(appMetrica.back()["payload"], (Json{{"1.1", road.platform}}));
  EXPECT_EQ(appMetrica.back()["placement"], road.placement);
}

INSTANTIATE_TEST_SUITE_P(
    , Revenue,
    testing::Values(RevenueCase{"MediatedInterstitial", AdRoad::Work, "AppLovin", "applovin_max_sdk",
                                "Interstitial", "lvldone_4", "ADS_INTER_Inter_Comp"},
                    RevenueCase{"SecondNetworkInterstitial", AdRoad::NoFill, "Admob", "admob_sdk",
                                "Interstitial", "lvldone_4", "ADS_INTER_Inter_Comp"},
                    RevenueCase{"MediatedRewarded", AdRoad::Work, "AppLovin", "applovin_max_sdk", "Rewarded",
                                "Weapon_3", "ADS_REWARDED_Rewarded_Comp"},
                    RevenueCase{"SecondNetworkRewarded", AdRoad::NoFill, "Admob", "admob_sdk", "Rewarded",
                                "Weapon_3", ""},
                    RevenueCase{"MediatedBanner", AdRoad::Work, "AppLovin", "applovin_max_sdk", "Banner",
                                "adaptive", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsFlow, TheSecondNetworksValueInMicrosIsReportedInDollars) {
  LaunchWith(AdRoad::NoFill);
  Ads().ShowInterstitial("lvldone_5", true);
  WatchAd();
  // 0.006 dollars is 6000 micros divided by 1,000,000; a value passed on unconverted would be a
  // million times too large.
  EXPECT_THAT(ParametersOf("Adjust", "ad_revenue").back()["amount"].get<double>(), DoubleNear(0.006, 1e-9));
  EXPECT_THAT(ParametersOf("Firebase", "ad_impression").back()["value"].get<double>(),
              DoubleNear(0.006, 1e-9));
}

}  // namespace
