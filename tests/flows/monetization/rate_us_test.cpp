// The rate-us prompt after the tenth level, played on the real level-complete screen.

#include "game/core/controller.h"
#include "game/core/global_constant.h"
#include "monetization_flow.h"

namespace {

using services::LocalSettings;
using testing::ElementsAre;
using testing::IsEmpty;

class RateUs : public MonetizationFlow {
 protected:
  /// Wins the last level whose scene ships, and makes its end read as the tenth level's, for which the
  /// prompt opens.
  void ReachThePrompt() {
    StartLevel(kLastShippedLevel);
    bot.WinLevel();
    // The saved level is changed after the win and before the panel is awaited. Set earlier, it
    // would change which level is played; set later, the level-complete screen could already have
    // decided against the prompt.
    Save().SetInt("CurrentLevel", game::GlobalConstant::RateUsLevel);
    AwaitShowing("RateUsPanel");
    // The slide-in takes half a second, so after 0.6 s the stars are at rest and can be tapped.
    Run(0.6s);
  }

  /// What the level-complete screen shows once the prompt has closed: the last level finishes an item.
  void AwaitTheScreenGoingOn() { AwaitShowing("WeaponUnlockedPanel"); }

  static constexpr int kLastShippedLevel = 4;
  static constexpr Duration kTwoFrames = 2s / 60.0;

  /// The prompt's button events, as Firebase got them, without their prefix.
  std::vector<std::string> PromptEvents() const {
    std::vector<std::string> names;
    for (const std::string& call : Calls()) {
      if (call.starts_with("Firebase BTN_RateUs"))
        names.push_back(call.substr(std::string("Firebase BTN_").size()));
    }
    return names;
  }

  static int LitStars() {
    int lit = 0;
    // Each star whose Lit child is showing adds one, so the sum is the rating on display.
    for (int star = 1; star <= 5; ++star) lit += Showing(fmt::format("Star{}Button/Lit", star));
    return lit;
  }
};

TEST_F(RateUs, ThePromptSlidesUpFromBelowTheScreenInHalfASecond) {
  StartLevel(kLastShippedLevel);
  bot.WinLevel();
  Save().SetInt("CurrentLevel", game::GlobalConstant::RateUsLevel);
  AwaitShowing("RateUsPanel");
  // The slider is looked up at each call, so the three readings follow it as it moves.
  const auto height = [] { return Shown("RateUsPanel/Slider")->Position().y; };
  const float start = height();
  Run(0.5s + kTwoFrames);
  const float arrived = height();
  Run(0.5s);
  EXPECT_LT(start, arrived);
  // Exact equality is meant: half a second after its arrival the slider must have stopped, not
  // just slowed down.
  EXPECT_EQ(height(), arrived);
  EXPECT_TRUE(CanTap("Star5Button"));
}

TEST_F(RateUs, OnlyFourOrFiveStarsLeadToTheReviewAndEveryRatingClosesThePrompt) {
  for (int stars = 1; stars <= 5; ++stars) {
    SCOPED_TRACE(fmt::format("{} stars", stars));
    ReachThePrompt();
    Tap(fmt::format("Star{}Button", stars));
    EXPECT_EQ(LitStars(), stars);
    Run(0.3s);
    // The review comes up within 0.3 s of the tap, before the prompt has closed.
    EXPECT_EQ(Showing("ReviewDialog"), stars >= 4);
    Run(1.3s);
    EXPECT_FALSE(Showing("RateUsPanel"));
    const std::vector<std::string> events = PromptEvents();
    // Earlier passes may have left their own events in the log, so only the newest two are
    // compared: the star tapped and the close that follows.
    EXPECT_THAT(std::vector(events.end() - 2, events.end()),
                ElementsAre(fmt::format("RateUsStar{}", stars), "RateUsClose"));
  }
}

TEST_F(RateUs, TwoStarsCloseThePromptWithoutAReviewAndTheScreenGoesOn) {
  ReachThePrompt();
  EXPECT_EQ(LitStars(), 0);
  Tap("Star2Button");
  EXPECT_EQ(LitStars(), 2);
  // The checks close in on two moments. The close event comes 0.5 s after the tap: absent at about
  // 0.467 s, present at about 0.533 s. The panel goes a second later: still showing at about 1.467
  // s, gone at about 1.533 s.
  Run(0.5s - kTwoFrames);
  EXPECT_THAT(PromptEvents(), ElementsAre("RateUsStar2"));
  Run(2 * kTwoFrames);
  EXPECT_THAT(PromptEvents(), ElementsAre("RateUsStar2", "RateUsClose"));
  Run(1s - 2 * kTwoFrames);
  EXPECT_TRUE(Showing("RateUsPanel"));
  Run(2 * kTwoFrames);
  EXPECT_FALSE(Showing("RateUsPanel"));
  EXPECT_FALSE(Showing("ReviewDialog"));
  EXPECT_THAT(PromptEvents(), ElementsAre("RateUsStar2", "RateUsClose"));
  AwaitTheScreenGoingOn();
  EXPECT_EQ(Save().GetInt("IsGameRated"), 0);
}

TEST_F(RateUs, AStarTappedAgainDuringTheSlideOutClosesItAgainAndTheScreenGoesOnOnce) {
  ReachThePrompt();
  Tap("Star1Button");
  // At 0.6 s the first close has been reported, at 0.5 s, and the panel is still sliding out, so a
  // star can be tapped again. That second tap lights three stars and brings a second close event.
  Run(0.6s);
  Tap("Star3Button");
  EXPECT_EQ(LitStars(), 3);
  Run(2s);
  EXPECT_FALSE(Showing("RateUsPanel"));
  EXPECT_THAT(PromptEvents(), ElementsAre("RateUsStar1", "RateUsClose", "RateUsStar3", "RateUsClose"));
  AwaitTheScreenGoingOn();
}

TEST_F(RateUs, FiveStarsOpenTheReviewWhileThePromptCloses) {
  ReachThePrompt();
  Tap("Star5Button");
  EXPECT_EQ(LitStars(), 5);
  AwaitShowing("ReviewDialog");
  Run(1.5s);
  EXPECT_FALSE(Showing("RateUsPanel"));
  // Opening the dialog is not yet reported as a review; the event comes only after the submit
  // button.
  EXPECT_THAT(OtherEvents(), testing::Not(testing::Contains("InAppReview")));
  Tap("ReviewSubmitButton");
  Run(0.5s);
  EXPECT_EQ(log.Count("In app Review Successfull!"), 1);
  EXPECT_THAT(OtherEvents(), testing::Contains("InAppReview"));
  AwaitTheScreenGoingOn();
}

TEST_F(RateUs, AFailedReviewEndsWithoutAWord) {
  Services().review = LocalSettings::Review::LaunchFails;
  ReachThePrompt();
  Tap("Star4Button");
  Run(2s);
  EXPECT_FALSE(Showing("ReviewDialog"));
  EXPECT_FALSE(Showing("RateUsPanel"));
  EXPECT_THAT(OtherEvents(), testing::Not(testing::Contains("InAppReview")));
  // A review that fails to launch from the prompt does not fall back on the store page, unlike the
  // direct call to ShowRateUsPanel in the next test.
  EXPECT_THAT(Requests().openedUrls, IsEmpty());
  AwaitTheScreenGoingOn();
}

TEST_F(RateUs, SubmittingMarksTheGameRatedAtOnceAndOnlyAFailedLaunchOpensTheStorePage) {
  for (const auto road : {LocalSettings::Review::Works, LocalSettings::Review::LaunchFails}) {
    const bool fails = road == LocalSettings::Review::LaunchFails;
    SCOPED_TRACE(fails ? "the launch fails" : "the review opens");
    Services().review = road;
    SeedLevel(kLastShippedLevel);
    // The first pass leaves the game marked as rated, so the mark is cleared for the check below
    // to mean something in the second.
    Save().SetInt("IsGameRated", 0);
    Restart();
    // The list of opened addresses may hold entries from before this pass, so only those after
    // this position are compared.
    const std::size_t opened = Requests().openedUrls.size();
    Save().SetInt("CurrentLevel", game::GlobalConstant::RateUsLevel);
    game::Controller::ShowRateUsPanel();
    // No frame has run since the call, so the mark is set within ShowRateUsPanel itself, whether
    // or not the launch then succeeds.
    EXPECT_EQ(Save().GetInt("IsGameRated"), 1);
    Run(1s);
    EXPECT_EQ(Showing("ReviewDialog"), !fails);
    if (!fails) Tap("ReviewSubmitButton");
    Run(0.5s);
    const std::vector<std::string> urls(Requests().openedUrls.begin() + opened, Requests().openedUrls.end());
    if (fails) {
      EXPECT_THAT(urls, ElementsAre(testing::EndsWith("store/apps/details?id=org.example.plainsight")));
    } else {
      EXPECT_THAT(urls, IsEmpty());
    }
  }
}

}  // namespace
