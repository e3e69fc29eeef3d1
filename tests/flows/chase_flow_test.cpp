/*
 * Plays the bonus chase of level 3, in which the player shoots the chasers before one of them gets
 * home. Tests either let the bot win or shoot and wait by hand, and they compare positions taken
 * before and after a pause, a defeat or a hit. Exact delays are checked just before and just after
 * the expected moment, counted from the frame in which the event happened. Tests with a FakeAudio
 * install it before the level starts and quit at the end, because the game keeps using that local
 * object.
 */
#include <algorithm>

#include "engine/animation/director.h"
#include "flow_test.h"
#include "game/core/level_root.h"
#include "game/gameplay/characters/bonus_thief_manager.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "support/fake_audio.h"

namespace {

class ChaseFlow : public FlowTest {
 protected:
  // Comparing two of these lists checks the number of chasers as well as their places, since a
  // chaser who came or went would change the length.
  static std::vector<Vec3> WhereTheChasersAre() {
    std::vector<Vec3> places;
    for (const Ref<game::BonusThief> chaser : Chasers()) places.push_back(chaser->Host().Position());
    return places;
  }

  /// On his last stretch.
  static double SecondsToArrival(const game::BonusThief& chaser) {
    const Vec3 goal = chaser.chaseWaypoints.back()->Position();
    return Distance(chaser.Host().Position(), goal) / chaser.chaseSpeed;
  }

  static Quat DoorTurn(std::string_view name) { return Shown(name)->Rotation(); }

  static bool IsHome(Ref<game::BonusThief> chaser) {
    return Distance(chaser->Host().Position(), chaser->chaseWaypoints.back()->Position()) < 0.01f;
  }
};

TEST_F(ChaseFlow, TheWeaponAloneComesUpTheDoorsOpenAndTheChaseIsWonOverTwoWaves) {
  // The level is seeded and restarted by hand so that the doors can be measured before play
  // begins.
  SeedLevel(3);
  Restart();
  const Quat left = DoorTurn("bankLeft");
  const Quat right = DoorTurn("bankRight");
  Play();
  EXPECT_TRUE(HoldsWeapon());
  EXPECT_FALSE(CanTap("SwapButton"));
  EXPECT_FALSE(Showing("ThiefCounter"));
  Run(1.5s);
  EXPECT_NE(DoorTurn("bankLeft"), left);
  EXPECT_NE(DoorTurn("bankRight"), right);

  int lastSegment = 0;
  bot.PlayUntil("the chase to be won", [&] {
    // The highest segment is recorded along the way, so the check does not depend on what the
    // number reads once the chase is won.
    lastSegment = std::max(lastSegment, SegmentNumber());
    return Showing("LevelCompletePanel");
  });
  EXPECT_EQ(lastSegment, 2);
  EXPECT_EQ(bot.Retries(), 0);
  EXPECT_EQ(Cash(), 0);
}

TEST_F(ChaseFlow, APauseHoldsTheChasersWhereTheyAreAndTheChaseCanStillBeWon) {
  StartLevel(3);
  Run(1.5s);
  Tap("PauseButton");
  const std::vector<Vec3> held = WhereTheChasersAre();
  Run(20s);
  EXPECT_EQ(WhereTheChasersAre(), held);
  Tap("ResumeButton");
  bot.WinLevel();
  EXPECT_EQ(bot.Retries(), 0);
}

TEST_F(ChaseFlow, QuittingToTheMenuHoldsTheChaseUntilPlayIsTappedAgain) {
  const std::pair<std::string, std::function<void()>> moments[] = {
      {"as the first wave runs", [this] { Run(1.5s); }},
      {"between the waves",
       [this] { bot.PlayUntil("the second wave", [] { return SegmentNumber() == 2; }); }},
  };
  for (const auto& [moment, playOn] : moments) {
    SCOPED_TRACE(moment);
    StartLevel(3);
    playOn();
    Tap("PauseButton");
    Tap("QuitToMenuButton");
    Run(3s);
    const std::vector<Vec3> held = WhereTheChasersAre();
    // Two empty lists would be equal, and the comparison below would prove nothing.
    EXPECT_THAT(held, testing::Not(testing::IsEmpty()));
    Run(20s);
    EXPECT_EQ(WhereTheChasersAre(), held);
    // The chase would have been lost in these 20 seconds if a chaser had gone on running behind
    // the menu.
    EXPECT_FALSE(Showing("GameOverPanel"));
    ASSERT_TRUE(CanTap("PlayButton"));
    Play();
    bot.WinLevel();
    EXPECT_EQ(bot.Retries(), 0);
  }
}

TEST_F(ChaseFlow, AChaserWhoArrivesLosesTheChaseTheOthersStopAndRetryStartsItAfresh) {
  StartLevel(3);
  // Losing control is the first sign of an arrival, and the panel comes later. The 0.7 s give the
  // others time to come to a halt before their places are noted.
  Await("a chaser to arrive", [] { return !HasControl(); });
  Run(0.7s);
  const std::vector<Vec3> stopped = WhereTheChasersAre();
  EXPECT_FALSE(Showing("GameOverPanel")) << "the others have a moment to laugh first";
  AwaitShowing("GameOverPanel");
  EXPECT_EQ(WhereTheChasersAre(), stopped);
  // The defeat must not leave time stopped or slowed.
  EXPECT_EQ(TimeScale(), 1);

  Tap("RetryButton");
  Await("the main menu", [] { return CanTap("PlayButton"); });
  EXPECT_EQ(LevelNumber(), 3);
  Play();
  bot.WinLevel();
}

TEST_F(ChaseFlow, TheFirstChaserHomeLosesTheChaseWithItsPanelAndSoundTwoSecondsLater) {
  FakeAudio speaker;
  audio = &speaker;
  StartLevel(3);
  Await("a chaser to arrive", [] { return std::ranges::any_of(Chasers(), IsHome); });
  // The arrival is noticed after its frame has run, so that frame is taken off. The panel and the
  // sound are due 2 s from there.
  const Duration arrival = Elapsed() - Duration(1 / framesPerSecond);
  Run(arrival + 1.95s - Elapsed());
  EXPECT_FALSE(Showing("GameOverPanel"));
  EXPECT_EQ(std::ranges::count(speaker.started, "game_over"), 0);
  Run(arrival + 2.05s - Elapsed());
  EXPECT_TRUE(Showing("GameOverPanel"));
  EXPECT_EQ(std::ranges::count(speaker.started, "game_over"), 1);
  Quit();
}

TEST_F(ChaseFlow, EachWeaponSoundsOnAChaserAsItsOwnTableSaysAndHeFallsAndVanishes) {
  // Indexed by weapon. Two pairs of weapons share a sound, so the sound is looked up here and not
  // derived from the number.
  const std::string zaps[] = {"zap_electric", "zap_fire", "zap_fire", "zap_electric", "zap_ice"};
  FakeAudio speaker;
  audio = &speaker;
  for (int weapon = 0; weapon < std::ssize(zaps); ++weapon) {
    SCOPED_TRACE(weapon);
    SeedLevel(3);
    // Saved values have to be in place before the restart, as the weapon is chosen when the game
    // starts up.
    Save().SetInt(fmt::format("WeaponUnlocked{}", weapon), 1);
    Save().SetInt("SelectedWeapon", weapon);
    Restart();
    Play();
    // Sounds from the start of the level are dropped so that the counts below cover the shot
    // alone.
    speaker.started.clear();
    Run(2s);
    const Ref<game::BonusThief> chaser = AnyChaser();
    // He is shown to be moving before the shot, so that standing still afterwards can be put down
    // to the hit.
    const Vec3 running = chaser->Host().Position();
    Step();
    ASSERT_NE(chaser->Host().Position(), running) << "on his way";
    Shoot(chaser);
    EXPECT_THAT(speaker.started, testing::Contains(zaps[weapon]));
    for (const std::string_view other : {"zap_electric", "zap_ice", "zap_fire"}) {
      if (other != zaps[weapon]) {
        EXPECT_EQ(std::ranges::count(speaker.started, other), 0) << other;
      }
    }
    const Vec3 hit = chaser->Host().Position();
    // He lies there for about 1.5 s: still present at 1.4 s and gone at 1.6 s.
    Run(1.4s);
    EXPECT_TRUE(chaser->Host().IsActive());
    EXPECT_EQ(chaser->Host().Position(), hit) << "he falls where he was hit";
    Run(0.2s);
    EXPECT_FALSE(chaser->Host().IsActive());
  }
  Quit();
}

TEST_F(ChaseFlow, TheLastKillTakesTheHandsAwayAndTheClosingSceneFollowsTwoSecondsLater) {
  StartLevel(3);
  const game::BonusThiefManager& manager =
      *game::LevelController::Instance->CurrentLevelRoot()->Host().GetInChildren<game::BonusThiefManager>();
  // The scene is used without further checks below, so the test stops here if the level has none.
  ASSERT_TRUE(manager.bonusCutscene);
  int kills = 0;
  while (kills < manager.totalthieves) {
    const Ref<game::BonusThief> chaser = AnyChaser();
    // A shot that is refused or does not kill is not counted, and the loop tries again after a
    // pause.
    if (TryShoot(chaser) && chaser->IsDead()) ++kills;
    // No time is run after the last kill, because the moments below are counted from it.
    if (kills < manager.totalthieves) Run(0.55s);
  }
  const Duration last = Elapsed() - Duration(1 / framesPerSecond);
  Run(last + 0.6s - Elapsed());
  EXPECT_FALSE(game::EquipableManager::Instance->IsActiveAndEnabled()) << "the hands are gone";
  Run(last + 1.95s - Elapsed());
  EXPECT_FALSE(manager.bonusCutscene->IsPlaying());
  Run(last + 2.05s - Elapsed());
  EXPECT_TRUE(manager.bonusCutscene->IsPlaying());
  EXPECT_FALSE(Showing("LevelCompletePanel"));
  Await("the closing scene to end", [&] { return !manager.bonusCutscene->IsPlaying(); });
  AwaitShowing("LevelCompletePanel");
}

TEST_F(ChaseFlow, AShotJustBeforeAChaserArrivesCannotWinTheLostChase) {
  StartLevel(3);
  Await("a chaser on his last stretch", [] {
    const std::vector<Ref<game::BonusThief>> chasers = Chasers();
    // With at least two chasers left, the first and the last in the list are different ones. The
    // last can be shot while the first is about to arrive.
    return chasers.size() > 1 && SecondsToArrival(*chasers.front()) < 0.3;
  });
  const Ref<game::BonusThief> other = Chasers().back();
  ASSERT_TRUE(TryShoot(other));
  // This is longer than the 0.3 s that the leader had left, so by now the chase is lost.
  Run(0.6s);

  const std::size_t left = Chasers().size();
  for (const Ref<game::BonusThief> chaser : Chasers()) {
    // A chaser may offer no clear shot, in which case the turn is spent waiting. Shots that are
    // fired must not change the number left.
    if (const std::optional<Vec2> point = ClearShotAt(*chaser)) TapAt(*point);
    Run(0.6s);
  }
  EXPECT_EQ(Chasers().size(), left) << "the shooting is over";
  AwaitShowing("GameOverPanel");
  // A victory started by the late shot would come with a delay, so the test waits well beyond it
  // before ruling it out.
  Run(10s);
  EXPECT_FALSE(Showing("LevelCompletePanel"));
  EXPECT_TRUE(CanTap("RetryButton"));
}

}  // namespace
