/*
 * Plays through to the bases and spends cash on them, checking the money, the timing, the sounds
 * and the ways out. Most checks weigh the wallet against the plans read from the content, so cash
 * that leaks on the way is noticed. Moments that pass within a frame are caught by a function set
 * as afterFrame, which records into the test's locals and is cleared before they are read. What
 * was built is saved, so a base can be left and entered again.
 */
#include "engine/audio/haptics.h"
#include "engine/ui/image.h"
#include "game/core/level_controller.h"
#include "game/monetization/ads/ads_manager.h"
#include "game/ui/cash_displays.h"
#include "meta_flow.h"
#include "support/fake_audio.h"

namespace {

class BasesFlow : public MetaFlow {
 protected:
  // The full cost of a base, for comparing with what has left the wallet.
  static float PriceOf(const content::BasePlan& base) {
    float price = 0;
    for (const content::BuildingPlan& building : base.buildings) price += building.price;
    return price;
  }

  /// Of the first building on show, those still squatting on it.
  static int Squatters() {
    int squatting = 0;
    for (const game::CharacterConfig& squatter : ShownBase()->metaBuilding.front()->charactersOnBuilding) {
      // The flag adds 1 for each squatter still active. Just the first building is counted, as
      // that is where building begins.
      squatting += squatter.characterTransform->IsActiveSelf();
    }
    return squatting;
  }

  const std::vector<content::BasePlan> plans = content::ReadBasePlans();
};

TEST_F(BasesFlow, ABaseIsBuiltAcrossARestartAndGivesWayToTheNext) {
  constexpr int kCash = 1000;
  Save().SetInt("Cash", kCash);
  SkipIntoBases();
  EXPECT_EQ(BaseName(), plans[0].name);
  Hold("BuildButton", kBuildHold);
  const int spent = kCash - Cash();
  EXPECT_GT(spent, 0);
  // What left the wallet must have gone into the base, give or take rounding.
  EXPECT_NEAR(CashBuiltInto(*ShownBase()), spent, 0.1f);
  const std::string status = TextOf("BuildPanel/Status");
  // Thrown off, and gone once they have flown.
  Run(3.5s);
  const int squatters = Squatters();
  // The hold pays for part of the building at least, and that already drives off some of its
  // squatters.
  EXPECT_LT(squatters, std::ssize(plans[0].buildings[0].squatters));

  // Entering the bases afresh must bring back the same progress and the same squatters from the
  // save.
  SkipIntoBases();
  EXPECT_EQ(BaseName(), plans[0].name);
  EXPECT_EQ(TextOf("BuildPanel/Status"), status);
  EXPECT_EQ(Squatters(), squatters);
  BuildUntil("the base to be finished", [] { return Showing("BuildPanel/Cheer"); });
  EXPECT_EQ(TextOf("BuildPanel/Cheer"), "BASE COMPLETE!");
  // Measured from the starting cash, so it covers both visits and anything lost in the restart
  // between them.
  EXPECT_NEAR(kCash - Cash(), PriceOf(plans[0]), 0.1f) << "cash was lost or made on the way";

  Await("the next base", [&] { return BaseName() != plans[0].name; });
  EXPECT_EQ(BaseName(), plans[1].name);
  EXPECT_EQ(Save().GetInt("ActiveMetaBaseIndex"), 1);
  EXPECT_EQ(CashBuiltInto(*ShownBase()), 0);
  Await("the build button", [] { return CanTap("BuildButton"); });

  // The move to the second base has to survive a restart as well.
  SkipIntoBases();
  EXPECT_EQ(BaseName(), plans[1].name);
}

TEST_F(BasesFlow, BuildingIsHeardAndAFinishedBuildingBuzzesItsSquattersCryOutAndTheNextPopsIn) {
  FakeAudio speaker;
  audio = &speaker;
  // Counts how often a clip has been started so far, so a later count minus an earlier one gives
  // the starts in between.
  const auto played = [&](std::string_view clip) { return std::ranges::count(speaker.started, clip); };
  Save().SetInt("Cash", 1000);
  SkipIntoBases();
  const Duration entered = Elapsed();
  Step();
  EXPECT_THAT(speaker.Sounding(), testing::Contains("music_building"));
  const Ref<game::MetaBuilding> first = ShownBase()->metaBuilding[0];
  const int squatters = Squatters();
  ASSERT_GT(squatters, 0);
  Await("the build button", [] { return Showing("BuildButton"); });
  // A tolerance of 0.05 seconds is three frames at 60 a second.
  EXPECT_NEAR((Elapsed() - entered).count(), 1.2, 0.05) << "the build button came too soon or too late";
  Await("the build button", [] { return CanTap("BuildButton"); });
  // The finger is held down by hand here, so that the ticking can be checked while coins fly and
  // again one frame after letting go.
  Press(FindLiveButton("BuildButton")->point);
  Run(0.5s);
  EXPECT_THAT(speaker.Sounding(), testing::Contains("cash_tick")) << "the coins flew in silence";
  Release();
  Step();
  EXPECT_THAT(speaker.Sounding(), testing::Not(testing::Contains("cash_tick")));

  const auto unlocksBefore = played("unlock");

  // What was heard and felt on the frame that the last coin went in.
  bool buzzed = false;
  std::ptrdiff_t unlocksOnFinish = -1;
  afterFrame = [&] {
    // -1 stands for "not finished yet". Once the first completed frame has been recorded, later
    // frames leave both values alone.
    if (unlocksOnFinish >= 0 || !first->IsCompleted()) return;
    buzzed = Haptics::IsPlaying();
    unlocksOnFinish = played("unlock");
  };
  BuildUntil("the first building", [&] { return first->IsCompleted(); });
  afterFrame = nullptr;
  EXPECT_TRUE(buzzed);
  EXPECT_EQ(unlocksOnFinish, unlocksBefore + 1) << "the next building came in silent";
  Run(3.5s);
  // One cry for each squatter who has gone since the count at the start.
  EXPECT_EQ(played("cartoon_wee"), squatters - Squatters());
  Quit();
}

TEST_F(BasesFlow, TheHelicopterPaysOnceForAnAdAndThenOnlyTheWayOnIsOffered) {
  // A coin is worth 5, so 12 pays for two and leaves 2.
  Save().SetInt("Cash", 12);
  SkipIntoBases();
  Hold("BuildButton", kBuildHold);
  // Two coins' worth, and change too small for a third.
  EXPECT_EQ(Cash(), 2);
  EXPECT_FALSE(Showing("BuildButton"));
  EXPECT_TRUE(Showing("MetaEnvironment/Helicopter"));

  // The change, and what the helicopter brings to it.
  constexpr int kDelivered = 2 + 200;
  std::optional<Duration> paid;
  afterFrame = [&] {
    // Notes the first frame on which the balance exceeds the 2 left over, which is when the reward
    // arrives. The timings below run from there.
    if (!paid && Cash() > 2) paid = Elapsed();
  };
  Await("the offer", [] { return CanTap("HelicopterButton"); });
  EXPECT_EQ(TextOf("HelicopterButton"), "+200");
  Tap("HelicopterButton");
  WatchAd();
  afterFrame = nullptr;
  ASSERT_TRUE(paid);
  EXPECT_EQ(*game::AdsManager::ad_placement_name, "MetaRewarded");
  EXPECT_EQ(Cash(), kDelivered);
  EXPECT_FALSE(Showing("HelicopterButton"));
  EXPECT_FALSE(Showing("NoThanksButton"));
  // The helicopter delivers, and only then may the cash be built with.
  const auto sincePaid = [&] { return (Elapsed() - *paid).count(); };
  Await("the build button", [] { return Showing("BuildButton"); });
  EXPECT_NEAR(sincePaid(), 3, 0.05);
  // Runs up to 3.9 seconds after the payment, however long the waiting above took. The further 0.2
  // brackets the helicopter's departure at about 4 seconds.
  Run(Duration(3.9 - sincePaid()));
  EXPECT_TRUE(Showing("MetaEnvironment/Helicopter"));
  Run(0.2s);
  EXPECT_FALSE(Showing("MetaEnvironment/Helicopter"));

  // Once the cash has run out again, the way on comes a moment after the build button has gone.
  std::optional<Duration> buildGone;
  bool canBuild = false;
  afterFrame = [&] {
    // The exchange stores the new state and returns the old one, so the condition holds on the
    // frame where the button goes from shown to hidden. If that happens more than once, the last
    // time is kept.
    if (std::exchange(canBuild, Showing("BuildButton")) && !canBuild) buildGone = Elapsed();
  };
  BuildUntil("the way on", [] { return Showing("MetaContinueButton"); });
  afterFrame = nullptr;
  ASSERT_TRUE(buildGone);
  EXPECT_NEAR((Elapsed() - *buildGone).count(), 2, 0.05);
  // Less than one coin's worth is left, so there is nothing more to build with.
  EXPECT_LT(Cash(), 5);
  // The wallet's bar counts down from the balance that the helicopter brought.
  EXPECT_NEAR(game::CashBar::Instance->fillBar->fillAmount, static_cast<float>(Cash()) / kDelivered, 0.001f);
  EXPECT_FALSE(Showing("MetaEnvironment/Helicopter"));
  EXPECT_FALSE(Showing("HelicopterButton"));
  Tap("MetaContinueButton");
  AwaitMenu();
  EXPECT_EQ(LevelNumber(), kLevelBeforeBases + 1);
}

TEST_F(BasesFlow, RefusingTheHelicopterSendsItAwayAndLeavesEmptyHanded) {
  Save().SetInt("Cash", 0);
  SkipIntoBases();
  Await("the helicopter", [] { return Showing("MetaEnvironment/Helicopter"); });
  const Duration arrived = Elapsed();
  // Waits for a button and gives the seconds since the helicopter arrived, so both figures below
  // are measured from the same moment.
  const auto after = [&](std::string_view button) {
    Await(button, [=] { return Showing(button); });
    return (Elapsed() - arrived).count();
  };
  EXPECT_NEAR(after("HelicopterButton"), 2, 0.05);
  EXPECT_NEAR(after("NoThanksButton"), 3, 0.05) << "the refusal should come a second after the offer";
  Await("the refusal", [] { return CanTap("NoThanksButton"); });
  // The Ref is kept to see the scene change: it turns false when the controller is destroyed with
  // its scene.
  const Ref<game::LevelController> levels = game::LevelController::Instance;
  Tap("NoThanksButton");
  // The bases stay on show a while before the game moves on to the next level.
  Run(1.9s);
  EXPECT_TRUE(Showing("BuildPanel"));
  EXPECT_TRUE(levels);
  // 1.9 seconds have passed with the bases still up, and by 2.1 the old scene must be gone.
  Run(0.2s);
  EXPECT_FALSE(levels) << "the next level was not loaded";
  Run(0.4s);
  EXPECT_FALSE(Showing("MetaEnvironment/Helicopter"));
  AwaitMenu();
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(LevelNumber(), kLevelBeforeBases + 1);
}

TEST_F(BasesFlow, LeavingTheBasesBeforeAMapLevelShrinksThemAwayAndShowsTheMapWithNoReload) {
  // The level after this one offers both the bases and the map.
  constexpr int kLevelBeforeBasesAndMap = 5;
  Save().SetInt("Cash", 0);
  SkipLevel(kLevelBeforeBasesAndMap);
  AwaitShowing("BuildPanel");
  Await("the refusal", [] { return CanTap("NoThanksButton"); });
  const Ref<game::LevelController> levels = game::LevelController::Instance;
  Tap("NoThanksButton");
  Step();
  // The panel goes within a frame of the tap, while the bases themselves take about a second to
  // shrink.
  EXPECT_FALSE(Showing("BuildPanel"));
  Run(0.9s);
  EXPECT_FALSE(Showing("ProgressionEnvironment")) << "the map came before the bases had shrunk away";
  // This brings the time past one second, having been just short of it at the check before.
  Run(0.15s);
  EXPECT_TRUE(Showing("ProgressionEnvironment"));
  Run(2s);
  // The same controller is still alive, so the map was shown within the scene already loaded.
  EXPECT_TRUE(levels) << "the scene was reloaded on the way to the map";
  EXPECT_FALSE(Showing("LoadingScreen"));

  Await("the map's way on", [] { return CanTap("MapContinueButton"); });
  Tap("MapContinueButton");
  AwaitMenu();
  EXPECT_EQ(LevelNumber(), kLevelBeforeBasesAndMap + 1);
}

TEST_F(BasesFlow, TheLastBaseIsFinishedAndTheBasesAreOfferedNoMore) {
  constexpr int kCash = 1000;
  // All bases but the last are seeded as finished, which leaves the final one to build.
  SeedFinishedBases(std::ssize(plans) - 1);
  Save().SetInt("Cash", kCash);
  SkipIntoBases();
  EXPECT_EQ(BaseName(), plans.back().name);
  BuildUntil("the last base to be finished", [] { return CanTap("MetaContinueButton"); });
  EXPECT_EQ(TextOf("BuildPanel/Cheer"), "ALL BASES BUILT!");
  EXPECT_NEAR(kCash - Cash(), PriceOf(plans.back()), 0.1f);
  EXPECT_EQ(Save().GetInt("IsMetaBsesComplete"), 1);
  // Time enough for a next base to appear, if the game still tried to move on.
  Run(4s);
  EXPECT_EQ(BaseName(), plans.back().name);
  Tap("MetaContinueButton");
  AwaitMenu();

  bool sawBases = false;
  SkipLevel(kLevelBeforeBases);
  Await("the menu", [&] {
    // Gathered at each poll, so a panel that showed for a moment and went away is still
    // remembered.
    sawBases |= Showing("BuildPanel");
    // A poll that had to dismiss something does not count as having reached the menu.
    return !DismissInterruption() && CanTap("PlayButton");
  });
  EXPECT_FALSE(sawBases);
  EXPECT_EQ(LevelNumber(), kLevelBeforeBases + 1);
}

TEST_F(BasesFlow, TheMenusMapsButtonBrowsesTheBasesFromTheOneBeingBuilt) {
  SeedFinishedBases(1);
  // Indices start at 0 here, so this is the second base, and the key below sets its first building
  // to half done.
  Save().SetInt("ActiveMetaBaseIndex", 1);
  Save().SetFloat("BuildProgress_Base1_Building0", 0.5f);
  SeedLevel(kLevelBeforeBases + 1);
  Restart();
  Tap("MapsButton");
  AwaitShowing("MenuMapsPanel");
  Run(1s);
  const auto shows = [this](int base) {
    EXPECT_EQ(TextOf("MenuMapsPanel/Title"), plans[base].name);
    // The counter is shown from 1, so index 1 reads as 2 out of the number of plans.
    EXPECT_EQ(TextOf("MenuMapsPanel/Counter"), fmt::format("{}/{}", base + 1, plans.size()));
  };
  shows(1);
  EXPECT_EQ(TextOf("MenuMapsPanel/Status"), plans[1].buildings[0].name + "  50%");

  // Goes forward from the base being built to the last one, where the next button must stop
  // working.
  for (int base = 2; base < std::ssize(plans); ++base) {
    Tap("NextButton");
    Run(0.6s);
    shows(base);
  }
  EXPECT_FALSE(CanTap("NextButton")) << "the carousel went round";
  // Then all the way back to the first, past the starting point, to reach the finished base.
  for (int base = std::ssize(plans) - 2; base >= 0; --base) {
    Tap("PreviousButton");
    Run(0.6s);
    shows(base);
  }
  // The first base was seeded as finished, so its status gives no building and no percentage.
  EXPECT_EQ(TextOf("MenuMapsPanel/Status"), "Complete!");
  EXPECT_FALSE(CanTap("PreviousButton"));

  Tap("CloseBasesButton");
  Await("the menu", [] { return CanTap("PlayButton"); });
}

}  // namespace
