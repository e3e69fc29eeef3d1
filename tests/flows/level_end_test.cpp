// How a level ends: won, lost or skipped, the panels and sounds that follow, and where the player goes next.

#include "engine/graphics/camera.h"
#include "game/audio/vibration_manager.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/ui/gameplay_ui_panel.h"
#include "level_flow.h"
#include "support/fake_audio.h"

namespace {

TEST_F(LevelFlow, TheSecondLevelsEndingPlaysThreeSecondsAfterTheLastCatchAndItsPanelFollows) {
  const Ref<game::Thief> last = ScanTheSecondLevelsLastThief();
  EXPECT_FALSE(Showing("van"));
  const Ref<Object> weapon = game::GameplayUiPanel::Instance->weapon;
  // The hands leave by a change of the weapon's scale, so any difference from this value marks the
  // moment at which they begin to go.
  const Vec3 held = weapon->LocalScale();
  Shoot(last);
  const Duration caught = Elapsed();
  // All three waits count from the same catch and each runs the game forward, so they must stay in
  // the order in which things happen: 3 s, 4 s, then 6.5 s.
  EXPECT_NEAR(SecondsFrom(caught, "the van", [] { return Showing("van"); }), 3, kTwoFrames);
  EXPECT_NEAR(SecondsFrom(caught, "the hands to go", [&] { return weapon->LocalScale() != held; }), 4,
              kTwoFrames);
  EXPECT_NEAR(SecondsFrom(caught, "the panel", [] { return Showing("LevelCompletePanel"); }), 6.5,
              kTwoFrames);
}

TEST_F(LevelFlow, AShotCivilianLosesTheLevelAndRetryPlaysItAgainFromTheStart) {
  StartLevel(2);
  Catch(AnyThief());
  AwaitSegment(2);
  Shoot(AnyCivilian());
  EXPECT_FALSE(Showing("GameOverPanel")) << "the crowd has a moment to scream first";
  AwaitShowing("GameOverPanel");
  EXPECT_FALSE(HasControl());
  EXPECT_EQ(Cash(), 25) << "what a catch paid is kept";

  Tap("RetryButton");
  Await("the main menu", [] { return CanTap("PlayButton"); });
  EXPECT_EQ(LevelNumber(), 2);
  Play();
  EXPECT_EQ(SegmentNumber(), 1);
  // All three thieves are to be caught again, including the one caught before the loss.
  EXPECT_EQ(Counter(), "ooo");
  bot.WinLevel();
  // The 25 kept from the lost try and three catches at 25 each make 100.
  EXPECT_EQ(Cash(), 100);
}

TEST_F(LevelFlow, SkippingALostLevelAfterAnAdMovesOnToTheNextLevel) {
  StartLevel(2);
  Catch(AnyThief());
  AwaitSegment(2);
  Shoot(AnyCivilian());
  Tap("SkipButton");
  WatchAd();
  EXPECT_FALSE(CanTap("RetryButton")) << "one way on is enough";
  // Still the pay for the one catch: the skip itself earns nothing.
  EXPECT_EQ(Cash(), 25);
  bot.MoveOn();
  EXPECT_EQ(LevelNumber(), 3);
}

TEST_F(LevelFlow, ASkipThatNoAdPaysForLeavesTheLostLevelToRetry) {
  using Ads = services::LocalSettings::Ads;
  // Covers both ways in which the ad fails to pay: one that starts but is cut short, and none at
  // all.
  for (const Ads ads : {Ads::Work, Ads::NoFill}) {
    SCOPED_TRACE(ads == Ads::Work ? "the ad skipped before its end" : "no ad to show");
    Services().mediationAds = Services().adMobAds = ads;
    StartLevel(2);
    Shoot(AnyCivilian());
    Tap("SkipButton");
    if (ads == Ads::Work) {
      // The ad is left before it has run its length, so it must not count as watched.
      Run(0.5s);
      Tap("TestAdSkipButton");
    }
    Run(3s);
    EXPECT_TRUE(Showing("GameOverPanel"));
    // An ad that was broken off or never came must not leave the game standing still.
    EXPECT_FALSE(Application::IsPaused());
    Tap("RetryButton");
    Await("the main menu", [] { return CanTap("PlayButton"); });
    EXPECT_EQ(LevelNumber(), 2);
  }
}

/// The shot that decides the first level, with the panel that it brings.
const std::pair<std::string, std::function<Ref<Component>(Player&)>> kDecidingShots[] = {
    {"LevelCompletePanel", [](Player& player) { return player.AnyThief(); }},
    {"GameOverPanel", [](Player& player) { return player.AnyCivilian(); }},
};

TEST_F(LevelFlow, TheEndPanelsComeAndTimeRunsAfterAPauseAtTheDecidingShot) {
  for (const auto& [panel, target] : kDecidingShots) {
    SCOPED_TRACE(panel);
    StartLevel(1);
    // `target` picks the person anew in each round, because StartLevel has just brought up a fresh
    // scene.
    Shoot(target(*this));
    // The pause falls between the shot and its panel. Time stands still at that point, yet the
    // panel has to come without a tap on the resume button.
    Tap("PauseButton");
    EXPECT_EQ(TimeScale(), 0);
    AwaitShowing(panel);
    EXPECT_FALSE(Showing("PausePanel"));
    // Gives anything left over from the pause a second in which to stop time again or bring its
    // button back.
    Run(1s);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(CanTap("ResumeButton"));
  }
}

TEST_F(LevelFlow, QuittingToTheMenuAfterTheDecidingShotStillEndsTheLevel) {
  for (const auto& [panel, target] : kDecidingShots) {
    SCOPED_TRACE(panel);
    StartLevel(1);
    Shoot(target(*this));
    Tap("PauseButton");
    // The level is already decided here, so its panel must win over the menu that was asked for.
    Tap("QuitToMenuButton");
    AwaitShowing(panel);
    EXPECT_FALSE(Showing("MainMenuPanel"));
    EXPECT_FALSE(CanTap("PlayButton"));
  }
}

TEST_F(LevelFlow, TheNextSegmentAndTheEndOfALevelWithoutAnEndingComeOnTimeAfterTheCatch) {
  Duration caught;
  StartLevel(2);
  // The camera holds still until the next segment, so the first difference from this position
  // marks the start of the move.
  const Vec3 view = Camera::Main()->Host().Position();
  CatchEveryoneOfTheSegment();
  caught = Elapsed();
  const auto viewMoves = [&] { return Camera::Main()->Host().Position() != view; };
  EXPECT_NEAR(SecondsFrom(caught, "the view to move on", viewMoves), 2.2, kTwoFrames);

  StartLevel(1);
  const Ref<Object> weapon = game::GameplayUiPanel::Instance->weapon;
  const Vec3 held = weapon->LocalScale();
  CatchEveryoneOfTheSegment();
  caught = Elapsed();
  // Without an ending the hands go after 0.5 s and the panel comes after 2 s, against 4 s and 6.5
  // s on the second level.
  EXPECT_NEAR(SecondsFrom(caught, "the hands to go", [&] { return weapon->LocalScale() != held; }), 0.5,
              kTwoFrames);
  EXPECT_NEAR(SecondsFrom(caught, "the panel", [] { return Showing("LevelCompletePanel"); }), 2, kTwoFrames);
}

TEST_F(LevelFlow, TheCompleteScreensBarRunsToTheWayOnOrToTheEarnedWeaponWithAnAdAfterIt) {
  FakeAudio speaker;
  audio = &speaker;
  struct Screen {
    int level;
    std::string from, to;
    std::vector<std::pair<std::string, double>> buttons;
  };
  const Screen screens[] = {
      {1, "0", "25", {{"ContinueButton", 3.2}}},
      {4, "75", "", {{"NoThanksButton", 3.2}, {"WatchAdButton", 3.7}}},
  };
  for (const auto& [level, from, to, buttons] : screens) {
    SCOPED_TRACE(level);
    StartLevel(level);
    std::optional<Duration> shown;
    std::string opening;
    // Runs after each frame and records only the first one that shows the panel. Its time and
    // opening figure cannot be read later, because the bar may have moved on by the time the bot
    // returns.
    afterFrame = [&] {
      if (shown || !Showing("LevelCompletePanel")) return;
      shown = Elapsed();
      opening = TextOf("LevelCompletePanel/Percent");
    };
    bot.WinLevel();
    // The buttons are listed in order of appearance, since each wait runs the game on and a later
    // button placed first would spoil the time of the earlier one.
    for (const auto& [button, seconds] : buttons) {
      AwaitShowing(button);
      EXPECT_NEAR((Elapsed() - *shown).count(), seconds, kTwoFrames) << button;
    }
    // The hook refers to variables of this round, so it has to go before they do.
    afterFrame = nullptr;
    const bool earned = level == 4;
    EXPECT_EQ(opening, from);
    EXPECT_EQ(TextOf("LevelCompletePanel/Percent"), to);
    EXPECT_EQ(Showing("WatchAdButton"), earned);
    EXPECT_EQ(Showing("NoThanksButton"), earned);
    EXPECT_EQ(Showing("ContinueButton"), !earned);
    EXPECT_EQ(Showing("WeaponUnlockedPanel"), earned);
    EXPECT_EQ(Showing("Confetti"), earned);
    EXPECT_EQ(Showing("ExcellentPanel"), !earned);
    // The speaker is not cleared between rounds. The count is right because the level that unlocks
    // nothing is played first.
    EXPECT_EQ(std::ranges::count(speaker.started, "unlock"), earned ? 1 : 0);
  }
  // The game must stop using the speaker before it goes out of scope; the fixture's own Quit comes
  // only after that.
  Quit();
}

TEST_F(LevelFlow, TheWeaponEarnedOnTheCompleteScreenIsInHandInTheNextLevelOnceItsAdIsWatched) {
  StartLevel(4);
  bot.WinLevel();
  Tap("WatchAdButton");
  WatchAd();
  Await("the next level's menu", [this] { return !DismissInterruption() && CanTap("PlayButton"); });
  EXPECT_EQ(LevelNumber(), 5);
  EXPECT_EQ(Cash(), 75) << "no count and no coins on this way on";
  Tap("WeaponsButton");
  Run(1s);
  // A weapon that is still locked would show its price here.
  EXPECT_FALSE(Showing("Item1Button/Price")) << "it is unlocked";
  Tap("BackButton");
  Await("the menu", [] { return CanTap("PlayButton"); });
  Play();
  TakeWeapon();
  const game::EquipableManager& equipment = *game::EquipableManager::Instance;
  // Index 1 is the second weapon, the same one as Item1Button in the shop.
  EXPECT_EQ(equipment.SelectedWeapon(), equipment.availableWeapons.at(1));
  EXPECT_TRUE(equipment.SelectedWeapon()->IsActive());
}

TEST_F(LevelFlow, AfterTheLastLevelWonOrSkippedTheSecondLapStartsAtTheFirstAndPlaysLikeIt) {
  // Each ends on the next level's menu.
  const std::tuple<std::string, std::function<void()>, int> ends[] = {
      {"won",
       [this] {
         bot.WinLevel();
         bot.MoveOn();
       },
       0},
      {"skipped",
       [this] {
         Shoot(AnyCivilian());
         Tap("SkipButton");
         WatchAd();
         Await("the menu", [this] { return !DismissInterruption() && CanTap("PlayButton"); });
       },
       24},
  };
  // The saved number counts from 0, so level 24 is saved as 23. Winning it wraps the number to 0,
  // while skipping it leaves 24; both must play as level 1.
  for (const auto& [how, end, saved] : ends) {
    SCOPED_TRACE(how);
    StartLevel(24);
    end();
    EXPECT_EQ(Save().GetInt("CurrentLevel"), saved);
    EXPECT_EQ(LevelNumber(), 1);
    // Read after the first lap has ended, so that only the catch in the replayed first level is
    // added to it.
    const int cash = Cash();
    Play();
    EXPECT_TRUE(Showing("FindThiefPanel")) << "the tutorial's hints come again";
    bot.WinLevel();
    EXPECT_EQ(Cash(), cash + 25);
    // One more win brings both cases together: 0 and 24 each go on to 1, not to 25.
    EXPECT_EQ(Save().GetInt("CurrentLevel"), 1);
    bot.MoveOn();
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_EQ(bot.Retries(), 0);
  }
}

TEST_F(LevelFlow, EachEndPanelSoundsItsCallOnTimeAndSilencesAHummingScanner) {
  FakeAudio speaker;
  audio = &speaker;
  Duration decided;
  const auto startsToSound = [&](std::string_view clip) {
    // True from the first time a clip starts in this test, so each clip can be waited for only
    // once.
    return [&speaker, clip] { return std::ranges::count(speaker.started, clip) > 0; };
  };
  const auto hum = [&] {
    TakeScanner();
    Press(GlassPoint());
    Run(0.3s);
    Release();
    EXPECT_THAT(speaker.Sounding(), testing::Contains("scanner_hum"));
  };

  const Ref<game::Thief> last = ScanTheSecondLevelsLastThief();
  Shoot(last);
  decided = Elapsed();
  // The scanner is taken up after the deciding shot. The time that this uses is included, as
  // `decided` was read before it.
  hum();
  EXPECT_NEAR(SecondsFrom(decided, "the fanfare", startsToSound("level_complete_fanfare")), 6.5, kTwoFrames);
  EXPECT_TRUE(Showing("LevelCompletePanel"));
  EXPECT_THAT(speaker.Sounding(), testing::Not(testing::Contains("scanner_hum")));

  StartLevel(2);
  Shoot(AnyCivilian());
  decided = Elapsed();
  hum();
  EXPECT_NEAR(SecondsFrom(decided, "the game-over panel", [] { return Showing("GameOverPanel"); }), 3,
              kTwoFrames);
  // The panel at 3 s leaves the hum sounding; it is silenced with the call half a second later.
  EXPECT_THAT(speaker.Sounding(), testing::Contains("scanner_hum"));
  EXPECT_NEAR(SecondsFrom(decided, "the game-over call", startsToSound("game_over")), 3.5, kTwoFrames);
  EXPECT_THAT(speaker.Sounding(), testing::Not(testing::Contains("scanner_hum")));
  // Two frames for the hands to be put away.
  Run(2.0s / 60);
  EXPECT_FALSE(game::GameplayUiPanel::Instance->scanner->IsActive()) << "the hands went with the panel";
  // Ends the game while the local speaker still exists.
  Quit();
}

TEST_F(LevelFlow, AWonLevelALostOneAndALostChaseEachBuzzTheirOwnWayOnTime) {
  FakeRumble motor;
  rumble = &motor;
  struct End {
    std::string name;
    std::function<void()> decide;  ///< Returns in the frame that decides the level.
    double seconds;
    bool won;
  };
  // The times run from the frame in which `decide` returns. For the chase that is the frame in
  // which control is taken away, as no shot decides it.
  const End ends[] = {
      {"won", [this] { Shoot(ScanTheSecondLevelsLastThief()); }, 6.5, true},
      {"lost", [this] { StartLevel(2), Shoot(AnyCivilian()); }, 3.5, false},
      {"chase lost",
       [this] {
         StartLevel(3);
         Await("a chaser to arrive", [] { return !HasControl(); });
       },
       2, false},
  };
  for (const auto& [name, decide, seconds, won] : ends) {
    SCOPED_TRACE(name);
    decide();
    const Duration decided = Elapsed();
    Run(0.3s);  // past the kick of a shot at a thief
    // Strengths up to here belong to the shot. The first one added after this is the start of the
    // end's own buzz.
    const std::size_t before = motor.strengths.size();
    EXPECT_NEAR(SecondsFrom(decided, "the buzz", [&] { return motor.strengths.size() > before; }), seconds,
                kTwoFrames);
    // Lets the pattern play to its end, since the comparison below wants all of its strengths and
    // nothing besides.
    Run(1s);
    const game::VibrationManager& haptics = *game::VibrationManager::Instance;
    EXPECT_EQ(std::vector<float>(motor.strengths.begin() + before, motor.strengths.end()),
              FakeRumble::StrengthsOf(won ? haptics.SuccessHaptic : haptics.FailureHaptic));
    // Each round ends its own game, so the next starts from a fresh launch and none is left using
    // `motor` when the test returns.
    Quit();
  }
}

}  // namespace
