// A level played by touch: its segments, its catches, the crowd, the view and the pause.

#include "level_flow.h"
#include "engine/animation/animator.h"
#include "engine/animation/spline_follower.h"
#include "engine/device/display.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/tools/ad_equip_button.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "support/fake_audio.h"

namespace {

// Four levels are won in a row from an untouched save, and the bot must not have used a single
// retry.
TEST_F(LevelFlow, FromAFreshInstallThePlayerGetsThroughTheTownSquareWithoutARetry) {
  Restart();
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    Play();
    EXPECT_EQ(LevelNumber(), level);
    bot.WinLevel();
    // The fourth win is left where it stands, so the saved level checked below is still 4.
    if (level < 4) bot.MoveOn();
  }
  EXPECT_EQ(bot.Retries(), 0);
  EXPECT_EQ(Save().GetInt("CurrentLevel"), 4);
}

// Each of the three thieves is worth 25. One in the first segment gives 25, and two in the second
// bring it to 75.
TEST_F(LevelFlow, TheSecondLevelIsWonOverTwoSegmentsAndItsCashCountsUp) {
  StartLevel(2);
  EXPECT_EQ(SegmentNumber(), 1);
  CatchEveryoneOfTheSegment();
  // The balance itself is paid at the catch, while the text on the HUD follows later: still "0"
  // after 1.4 seconds and "25" by 1.9.
  EXPECT_EQ(Cash(), 25);
  Run(1.4s);
  EXPECT_EQ(TextOf("HudCash"), "0") << "the notes are still on their way";
  Run(0.5s);
  EXPECT_EQ(TextOf("HudCash"), "25");
  AwaitSegment(2);
  CatchEveryoneOfTheSegment();
  EXPECT_EQ(Cash(), 75);

  AwaitShowing("LevelCompletePanel");
  EXPECT_EQ(TextOf("LevelCompletePanel/Balance"), "0");
  Tap("ContinueButton");
  Step();
  EXPECT_FALSE(Showing("ContinueButton")) << "one way on is enough";
  // One frame after the tap the count has barely begun, so a reward that jumped straight to 75
  // would fail here.
  EXPECT_LT(std::stoi(TextOf("LevelCompletePanel/Reward")), 10) << "the reward counts up from nothing";
  int shown = 0;
  std::string reward;
  Await("the coins to land", [&] {
    // The sampling rides on the polling, since the panel closes once the coins have landed. The
    // leading "0" lets an empty text parse as 0, while "75" becomes "075" and still reads as 75.
    shown = std::max(shown, std::stoi("0" + TextOf("LevelCompletePanel/Balance")));
    // Read while the panel shows, so the last text before it closed is what remains to compare.
    if (Showing("LevelCompletePanel")) reward = TextOf("LevelCompletePanel/Reward");
    return !Showing("LevelCompletePanel");
  });
  EXPECT_EQ(shown, 75);
  EXPECT_EQ(reward, "75");
  EXPECT_EQ(Cash(), 75);
}

TEST_F(LevelFlow, TheHiddenThiefComesOutOfHisCrateWhenHitAndVanishesLikeAnyThief) {
  StartLevel(2);
  Catch(AnyThief());
  AwaitSegment(2);
  const std::vector<Ref<game::Thief>> thieves = ThievesAtLarge();
  const auto hidden = std::ranges::find_if(thieves, [](Ref<game::Thief> thief) { return thief->isHidden; });
  // An assertion and not an expectation, because the iterator is dereferenced from here on.
  ASSERT_NE(hidden, thieves.end());
  EXPECT_TRUE(Showing("crate"));
  Catch(*hidden);
  Run(1.5s);
  EXPECT_FALSE(Showing("crate"));
  // By 1.5 seconds the crate is gone but the thief is still there; 2 seconds later he has gone
  // too.
  EXPECT_TRUE((*hidden)->ParentObject->IsActive());
  // 25 for the thief of the first segment and 25 for this one.
  EXPECT_EQ(Cash(), 50);
  Run(2s);
  EXPECT_FALSE((*hidden)->ParentObject->IsActive());
}

TEST_F(LevelFlow, TheCounterTicksOffEachCatchFromTheLeft) {
  StartLevel(2);
  EXPECT_EQ(Counter(), "ooo");
  for (const std::string after : {"xoo", "xxo", "xxx"}) {
    // The first segment holds one thief of the three, so the second turn of the loop has to wait
    // for the next segment.
    if (ThievesAtLarge().empty()) AwaitSegment(2);
    Catch(AnyThief());
    // The icon is given time to change before the row is read.
    Run(0.6s);
    EXPECT_EQ(Counter(), after);
  }
}

TEST_F(LevelFlow, AThiefCaughtWhileTheLastOnesCashIsFlyingPaysNothingAndTheBalanceShowsNoLessThanNothing) {
  StartLevel(2);
  Catch(AnyThief());
  AwaitSegment(2);
  // Two shots with no scan and no wait between them, so that the second catch falls while the
  // first one's cash is in flight.
  Shoot(AnyThief());
  Shoot(AnyThief());
  // 25 from the first segment and 25 for the first of these two; the third thief adds nothing.
  EXPECT_EQ(Cash(), 50);
  AwaitShowing("LevelCompletePanel");
  EXPECT_EQ(TextOf("LevelCompletePanel/Balance"), "0");
}

TEST_F(LevelFlow, ACatchSendsTheCrowdRunningOutOfSightOrDuckingAndStopsTheStrollersEvenInLongFrames) {
  StartLevel(2);
  std::vector<Ref<game::Civilian>> runners, duckers;
  // Civilians with waypoints run away along them, and those without duck where they are. The split
  // is made before the catch, while all of them still exist.
  for (const Ref<game::Civilian> civilian : Crowd()) {
    (civilian->waypoints.empty() ? duckers : runners).push_back(civilian);
  }
  ASSERT_THAT(runners, testing::Not(testing::IsEmpty()));
  // Strollers are the duckers that have a spline to follow. Their positions are compared exactly,
  // so even a small step counts as walking.
  const auto strollers = [&] {
    std::vector<Vec3> places;
    for (const Ref<game::Civilian> ducker : duckers) {
      if (ducker->Host().Get<SplineFollower>()) places.push_back(ducker->Host().Position());
    }
    return places;
  };
  const std::vector<Vec3> strolling = strollers();
  ASSERT_THAT(strolling, testing::Not(testing::IsEmpty()));
  Catch(AnyThief());
  EXPECT_NE(strollers(), strolling) << "they were walking up to the catch";
  // Frames of a quarter second make ten seconds pass in 40 steps, which would show up any movement
  // that depends on short frames.
  framesPerSecond = 4;
  const std::vector<Vec3> stopped = strollers();
  Run(10s);
  framesPerSecond = 60;
  // A Ref tests false once its object has been destroyed, which is how a runner's exit is seen.
  for (const Ref<game::Civilian> runner : runners) EXPECT_FALSE(runner) << "has run out of sight";
  for (const Ref<game::Civilian> ducker : duckers) {
    EXPECT_TRUE(ducker->animator->GetBool(ducker->duckParameter)) << ducker->Path();
  }
  EXPECT_EQ(strollers(), stopped);
  AwaitSegment(2);
}

TEST_F(LevelFlow, AFingerNearAnEdgeTurnsTheViewNoFartherThanTheSegmentAllowsAndClearingItTurnsItBack) {
  StartLevel(2);
  TakeWeapon();
  // The angle is signed so that a turn to the left reads as -14 and not as 346.
  const auto yaw = [] { return SignedAngle(EulerAngles(Camera::Main()->Host().Rotation()).y); };
  // Turns are measured from the yaw at which the player got control, since the limits lie on
  // either side of it.
  const float handoff = yaw();
  const std::pair<float, float> holds[] = {{0.97f, 14}, {0.03f, -14}};
  for (const auto& [share, turn] : holds) {
    // Five seconds is long enough to come up against the limit, so the yaw checked is where the
    // turn stops and not a point on the way.
    LookTowards({Screen::Size().x * share, Screen::Size().y * 0.5f}, 5s);
    EXPECT_NEAR(yaw() - handoff, turn, 0.5f);
    Run(1s);
    EXPECT_NEAR(yaw() - handoff, turn, 0.5f) << "it stays once the finger is lifted";
  }
  // This catch clears the first segment, after which the view has 2.1 seconds to come back to
  // where it was handed over.
  Catch(AnyThief());
  Run(2.1s);
  EXPECT_NEAR(yaw(), handoff, 0.5f);
}

TEST_F(LevelFlow, TheHudTakesOnlyTouchesOnItsButtons) {
  StartLevel(2);
  std::vector<std::string> takers;
  // The screen is probed every 40 units. A graphic that takes the touch without being a button, or
  // part of one, would swallow shots meant for the level.
  for (float x = 10; x < Screen::Size().x; x += 40) {
    for (float y = 10; y < Screen::Size().y; y += 40) {
      const Ref<Graphic> taker = EventSystem::GraphicAt({x, y});
      if (taker && !taker->Host().GetInParent<Button>()) takers.push_back(taker->Host().Path());
    }
  }
  // Sorting comes first because unique drops just neighbouring duplicates. Each offender is then
  // named once in the failure message.
  std::ranges::sort(takers);
  takers.erase(std::ranges::unique(takers).begin(), takers.end());
  EXPECT_THAT(takers, testing::IsEmpty());
}

TEST_F(LevelFlow, NothingIsShotOrScannedThroughThePausePanel) {
  StartLevel(2);
  TakeWeapon();
  const Ref<game::Civilian> civilian = AnyCivilian();
  // The point is worked out before the pause, so the tap lands exactly where a shot would hit the
  // civilian.
  const Vec2 target = *ClearShotAt(*civilian);
  Tap("PauseButton");
  TapAt(target);
  Tap("ResumeButton");
  // A civilian hit through the panel would end the game, so the level is left running long enough
  // for that to show.
  Run(4s);
  EXPECT_FALSE(Showing("GameOverPanel"));

  TakeScanner();
  const Vec2 glass = GlassPoint();
  Tap("PauseButton");
  Press(glass);
  DragTo(glass + Vec2(0, 300), 0.4s);
  Release();
  Tap("ResumeButton");
  // The glass must be exactly where it was, though the finger dragged across it while the panel
  // was open.
  EXPECT_EQ(GlassPoint(), glass);
}

TEST_F(LevelFlow, APauseOrAMinimisedWindowBetweenSegmentsStillLeadsToTheNextOne) {
  StartLevel(2);
  // Kept so that the camera's first movement towards the next segment can be told from standing
  // still.
  const Vec3 view = Camera::Main()->Host().Position();
  Catch(AnyThief());
  Tap("PauseButton");
  Run(3s);
  // The segment number has already moved on during the pause, while the view waits for the game to
  // resume.
  EXPECT_EQ(SegmentNumber(), 2);
  Tap("ResumeButton");
  Run(2.0s / 60);
  EXPECT_NE(Camera::Main()->Host().Position(), view) << "the next segment is under way at once";
  SetMinimised(true);
  Run(30s);
  SetMinimised(false);
  // An ad has to be watched on coming back from the long absence before the second segment can be
  // reached.
  WatchAd();
  AwaitSegment(2);
  CatchEveryoneOfTheSegment();
  AwaitShowing("LevelCompletePanel");
}

TEST_F(LevelFlow, QuittingToTheMenuMidLevelLeavesTheMenuWholeAndTheLevelWinnable) {
  SeedLevel(2);
  Restart();
  // The names come sorted, so the two menus compare equal whatever order their buttons are listed
  // in.
  const std::vector<std::string> menu = ButtonNames();
  Play();
  Catch(AnyThief());
  AwaitSegment(2);
  Tap("PauseButton");
  Tap("QuitToMenuButton");
  Run(1s);
  EXPECT_EQ(ButtonNames(), menu);
  // The pause that led to the menu must not leave the time scale changed.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(TextOf("MenuCash"), "25");

  Play();
  // Play goes on from the segment that was left, with the 25 already earned; the two thieves here
  // bring it to 75.
  EXPECT_EQ(SegmentNumber(), 2);
  CatchEveryoneOfTheSegment();
  AwaitShowing("LevelCompletePanel");
  EXPECT_EQ(Cash(), 75);
}

TEST_F(LevelFlow, QuittingToTheMenuPlaysTheGameOverTuneOnceAndThenTheMenuTheme) {
  FakeAudio speaker;
  audio = &speaker;
  StartLevel(2);
  Tap("PauseButton");
  Tap("QuitToMenuButton");
  Run(10s);
  // Starts are counted as well as what is sounding, since a tune started twice would look the same
  // in the list of sounding clips.
  EXPECT_EQ(std::ranges::count(speaker.started, "music_game_over"), 1);
  EXPECT_THAT(speaker.Sounding(), testing::Contains("music_game_over"));
  EXPECT_THAT(speaker.Sounding(), testing::Not(testing::Contains("music_main")));

  // The theme is due once the tune has ended, so the tune is brought to its end by hand.
  speaker.FinishAllButLoops();
  Run(0.5s);
  EXPECT_THAT(speaker.Sounding(), testing::Contains("music_main"));
  EXPECT_EQ(std::ranges::count(speaker.started, "music_game_over"), 1);
  // Quit runs while the speaker, a local that audio points to, is still alive. The fixture's own
  // teardown comes after it is destroyed.
  Quit();
}

TEST_F(LevelFlow, QuittingToTheMenuBetweenSegmentsStillLeavesTheLevelWinnable) {
  SeedLevel(2);
  Restart();
  const std::vector<std::string> menu = ButtonNames();
  Play();
  Catch(AnyThief());
  // Unlike the test that quits in mid-level, this one does not wait for the second segment, so the
  // menu is opened on the way between the two.
  Tap("PauseButton");
  Tap("QuitToMenuButton");
  Run(5s);
  EXPECT_EQ(ButtonNames(), menu);
  Play();
  EXPECT_EQ(SegmentNumber(), 2);
  CatchEveryoneOfTheSegment();
  AwaitShowing("LevelCompletePanel");
}

TEST_F(LevelFlow, WatchingTheOffersAdPutsTheOfferedToolInHandForTheLevel) {
  SeedLevel(2);
  Restart();
  // The button is tapped directly, because the offer has to be answered before the player gets
  // control.
  Tap("PlayButton");
  Await("the offer", [] { return CanTap("OfferButton"); });
  // The offer is fetched while its button shows; its kind and index tell below which tool should
  // be in hand.
  const Ref<game::AdEquipButton> offer = Shown("OfferButton")->Get<game::AdEquipButton>();
  Tap("OfferButton");
  WatchAd();
  AwaitControl();
  const game::EquipableManager& equipment = *game::EquipableManager::Instance;
  const Ref<Object> inHand = offer->isWeapon ? equipment.SelectedWeapon() : equipment.SelectedScanner();
  EXPECT_EQ(inHand,
            (offer->isWeapon ? equipment.availableWeapons : equipment.availableScanners).at(offer->index));
  EXPECT_TRUE(inHand->IsActive());
  bot.WinLevel();
}

TEST_F(LevelFlow, AfterARestartThePlayerIsWhereTheyLeftOff) {
  StartLevel(2);
  bot.WinLevel();
  Restart();
  EXPECT_EQ(LevelNumber(), 3);
  // The 75 won on the second level has been saved along with the step to level 3.
  EXPECT_EQ(TextOf("MenuCash"), "75");
  Play();
  EXPECT_EQ(TextOf("HudCash"), "75");
}

TEST_F(LevelFlow, AfterASegmentTheScannerIsBackInHandExceptOnABonusLevelOrAFirstLaunch) {
  // The first level's only segment is over before the hands can swap, so the weapon is taken afterwards and
  // the segment played again from the menu.
  const auto replayTheFirstSegment = [this](int isFirstLaunch) {
    SeedLevel(1);
    // The flag is saved before the restart, so the game comes up with it already set.
    Save().SetInt("IsFirstLaunch", isFirstLaunch);
    Restart();
    Play();
    TakeWeapon();
    Tap("PauseButton");
    Tap("QuitToMenuButton");
    Play();
  };
  // Each road leads to the start of a segment and says whether the weapon should still be in hand
  // there.
  const std::tuple<std::string, std::function<void()>, bool> roads[] = {
      {"a later launch",
       [this] {
         StartLevel(2);
         CatchEveryoneOfTheSegment();
         AwaitSegment(2);
       },
       false},
      {"a bonus level",
       [this] {
         StartLevel(3);
         // The wave number alone is too early a sign; the chasers must be out and the player in
         // control before the hands are looked at.
         bot.PlayUntil("the second wave",
                       [] { return SegmentNumber() == 2 && !Chasers().empty() && HasControl(); });
       },
       true},
      {"a segment played again on a later launch", [&] { replayTheFirstSegment(0); }, false},
      {"a segment played again on the first launch", [&] { replayTheFirstSegment(1); }, true},
  };
  for (const auto& [road, playASegment, keepsTheWeapon] : roads) {
    SCOPED_TRACE(road);
    playASegment();
    EXPECT_EQ(HoldsWeapon(), keepsTheWeapon);
    // Each road starts from a game that has been quit, so the hands of one cannot carry over to
    // the next.
    Quit();
  }
}

TEST_F(LevelFlow, TheFourthLevelsSceneChangesAtTheFirstCatchAndAtTheEndOfAnInterludeThatLocksTheSwap) {
  StartLevel(4);
  EXPECT_TRUE(Showing("tune"));
  Catch(AnyThief());
  EXPECT_FALSE(Showing("tune"));
  // The rest of the first segment is left to the bot, as its catches are not what is tested here.
  bot.PlayUntil("the second segment", [] { return SegmentNumber() == 2; });
  AwaitSegment(2);
  // The interlude is running: the swap is locked, the drape is up and the question is still to
  // come. All three turn round when the question shows.
  EXPECT_FALSE(CanTap("SwapButton"));
  EXPECT_TRUE(Showing("drape"));
  EXPECT_FALSE(Showing("question"));
  Await("the interlude's end", [] { return Showing("question"); });
  EXPECT_FALSE(Showing("drape"));
  EXPECT_TRUE(CanTap("SwapButton"));
}

TEST_F(LevelFlow, ASwapPressedWhileTheToolsAreStillSwingingIsIgnored) {
  StartLevel(2);
  Tap("SwapButton");
  Run(0.4s);
  // This press comes 0.4 seconds into the swing. Had it counted, the scanner and not the weapon
  // would be in hand a moment later.
  Tap("SwapButton");
  Run(0.6s);
  EXPECT_TRUE(HoldsWeapon());
  Tap("SwapButton");
  Run(0.6s);
  EXPECT_FALSE(HoldsWeapon()) << "a press after the swing swaps back";
}

TEST_F(LevelFlow, TheMenuOffersTheMapsButtonFromTheThirdLevelOn) {
  for (const int level : {1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    SeedLevel(level);
    Restart();
    // Levels 2 and 3 are the two sides of the boundary.
    EXPECT_EQ(CanTap("MapsButton"), level >= 3);
  }
}

TEST_F(LevelFlow, WhileASegmentPlaysAgainAfterTheMenuNothingIsShotOrScanned) {
  const auto replayTheSegment = [this](bool weapon) {
    StartLevel(2);
    if (weapon) {
      TakeWeapon();
    } else {
      TakeScanner();
    }
    Tap("PauseButton");
    Tap("QuitToMenuButton");
    Run(1s);
    // The button is tapped directly, without waiting for control, to stop half a second into the
    // replay of the segment.
    Tap("PlayButton");
    Run(0.5s);
    ASSERT_FALSE(HasControl()) << "the segment is still playing";
  };
  replayTheSegment(true);
  const std::optional<Vec2> shot = ClearShotAt(*CiviliansInSight().at(0));
  ASSERT_TRUE(shot);
  TapAt(*shot);
  Run(4s);
  EXPECT_FALSE(Showing("GameOverPanel"));

  replayTheSegment(false);
  const Vec2 glass = GlassPoint();
  Press(glass);
  DragTo(glass + Vec2(0, 300), 0.3s);
  // Checked with the finger still down, so a glass that followed the drag and sprang back on
  // release would be caught too.
  EXPECT_EQ(GlassPoint(), glass);
  Release();
}

}  // namespace
