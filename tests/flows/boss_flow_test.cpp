/*
 * Plays the boss level from the outside and checks the scene that follows the hit: close-up,
 * dialogue, shout, flight and victory. MeetTheBoss has to come first, since it starts the level,
 * plays on to the second segment and fills in the boss that the other steps use. The tests then
 * shoot him and either wait for a panel or run to exact moments after the hit. Those that listen
 * to sounds install a FakeAudio before the level starts and quit before it goes out of scope.
 */
#include "engine/animation/animator.h"
#include "engine/animation/camera_rig.h"
#include "engine/device/display.h"
#include "flow_test.h"
#include "game/core/dialogue_controller.h"
#include "game/core/dialogue_manager.h"
#include "support/fake_audio.h"

namespace {

class BossFlow : public FlowTest {
 protected:
  /// What the player read, and how long the talk took from the hit until the level was won.
  struct Talk {
    std::vector<std::string> lines;
    double seconds = 0;
  };

  /// In the boss's segment with the boss under the scanner.
  void MeetTheBoss() {
    StartLevel(4);
    bot.PlayUntil("the boss's segment", [] { return SegmentNumber() == 2 && HasControl(); });
    boss = AnyThief();
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(boss->isBoss);
    Scan(boss);
  }

  /// Shoots the boss and reads on until the level is won, tapping at the lines when `taps`.
  Talk HitAndListen(bool taps) {
    Talk talk;
    Shoot(boss);
    const Duration hit = Elapsed();
    Duration lastTap{};
    // The condition does work as well as testing: whenever it is checked while the dialogue is up,
    // it notes the line and may tap. Reading stops once the win panel shows.
    Await(
        "the level to be won",
        [&] {
          if (Showing("DialoguePanel")) Read(talk.lines, lastTap, taps);
          return Showing("LevelCompletePanel");
        },
        60s);
    talk.seconds = (Elapsed() - hit).count();
    return talk;
  }

  static std::vector<std::string> LinesOfTheBoss() {
    // The expected lines come from the game's own dialogue box, so a change to the script needs no
    // change here.
    const Ref<Object> box = game::DialogueController::Instance->dialogueBox.at(0);
    return box->Get<game::DialogueManager>()->dialogueLines;
  }

  Ref<game::Thief> boss;

 private:
  void Read(std::vector<std::string>& lines, Duration& lastTap, bool taps) {
    const std::string line = TextOf("DialoguePanel/Line");
    if (line.empty()) return;
    // A line is noted when the text differs from the one before, so two equal lines in a row would
    // count once. It also relies on the label holding the whole line while it types, as partial
    // text would be noted separately.
    if (lines.empty() || lines.back() != line) lines.push_back(line);
    // Taps are spaced at least 0.6 s apart, or a tap at each check would rush through the lines.
    if (!taps || Elapsed() - lastTap < 0.6s) return;
    TapAt(Screen::Center());
    lastTap = Elapsed();
  }
};

TEST_F(BossFlow, TheBossTalksInHisOwnVoiceWhileTheLinesTypeAndFallsSilentAsHeRuns) {
  FakeAudio speaker;
  audio = &speaker;
  MeetTheBoss();
  Shoot(boss);
  AwaitShowing("DialoguePanel");
  Run(4s);
  EXPECT_THAT(speaker.Sounding(), testing::Contains("boss_talk"));
  EXPECT_GT(std::ranges::count(speaker.started, "dialogue_blip"), 10);
  Await("the dialogue to end", [] { return !Showing("DialoguePanel"); });
  Step();
  EXPECT_THAT(speaker.Sounding(), testing::Not(testing::Contains("boss_talk")));
  EXPECT_THAT(speaker.Sounding(), testing::Contains("run"));
  // The game was given a pointer to the local speaker, so it has to stop before the speaker is
  // destroyed.
  Quit();
}

TEST_F(BossFlow, AtTheHitTheHandsGoThenComeTheCloseUpHisLinesAndHisAngryShout) {
  FakeAudio speaker;
  audio = &speaker;
  MeetTheBoss();
  const int before = Cash();
  Shoot(boss);
  // The shot was handled in the frame that has just run, so the clock is set back by that one
  // frame.
  const Duration hit = Elapsed() - Duration(1 / framesPerSecond);
  // Runs to a moment counted from the hit and not from the previous check, so rounding to whole
  // frames does not add up. The moments must therefore increase.
  const auto at = [&](Duration moment) { Run(hit + moment - Elapsed()); };
  at(1s);
  EXPECT_FALSE(HasControl());
  EXPECT_FALSE(CanTap("SwapButton"));
  EXPECT_EQ(Cash(), before + 25) << "he pays at once";
  const Animator& scowl = *boss->AngryFace->Get<Animator>();
  EXPECT_TRUE(boss->AngryFace->IsActive());
  EXPECT_FALSE(scowl.IsEnabled()) << "his angry face holds still until he talks";
  // Checks come in pairs around an expected moment: 3.45 and 3.55 s for the panel at 3.5 s, then
  // likewise 4.5 s for the first line and 7 s for the shout.
  at(3.45s);
  EXPECT_FALSE(Showing("DialoguePanel"));
  EXPECT_FALSE(boss->BossVirtualCamera->IsActive());
  at(3.55s);
  EXPECT_TRUE(Showing("DialoguePanel"));
  EXPECT_TRUE(boss->BossVirtualCamera->IsActive());
  at(4.45s);
  EXPECT_EQ(TextOf("DialoguePanel/Line"), "");
  at(4.55s);
  EXPECT_NE(TextOf("DialoguePanel/Line"), "");
  at(6.95s);
  EXPECT_EQ(std::ranges::count(speaker.started, "boss_talk"), 0);
  const CameraNoise& shake = *boss->BossVirtualCamera->Get<CameraNoise>();
  EXPECT_EQ(shake.amplitudeGain, 0);
  at(7.05s);
  EXPECT_THAT(speaker.Sounding(), testing::Contains("boss_talk"));
  EXPECT_GT(shake.amplitudeGain, 0) << "the close-up shakes as he shouts";
  EXPECT_TRUE(scowl.IsEnabled());
  at(7.25s);
  EXPECT_GT(shake.amplitudeGain, 0);
  // The shake is short: it begins at about 7 s, still runs at 7.25 s and is over by 7.4 s, while
  // the dialogue stays open.
  at(7.4s);
  EXPECT_EQ(shake.amplitudeGain, 0);
  EXPECT_TRUE(IsDialogueOpen());
  EXPECT_FALSE(Showing("LevelCompletePanel")) << "he is found only when he runs";
  Quit();
}

TEST_F(BossFlow, HeCountsAsCaughtWhenHeSetsOffSoTheLevelIsWonTwoSecondsAfterHisLastLine) {
  MeetTheBoss();
  Shoot(boss);
  AwaitShowing("DialoguePanel");
  Await("his last line", [] { return !Showing("DialoguePanel"); });
  const Duration done = Elapsed();
  const Vec3 setOff = boss->Host().Position();
  Run(done + 1.9s - Elapsed());
  EXPECT_NE(boss->Host().Position(), setOff) << "on the run";
  // He is still in view when the level is about to be won, so the victory does not wait for him to
  // finish running.
  EXPECT_TRUE(boss->ParentObject->IsActive());
  EXPECT_FALSE(Showing("LevelCompletePanel"));
  Run(done + 2.1s - Elapsed());
  EXPECT_TRUE(Showing("LevelCompletePanel"));
}

TEST_F(BossFlow, TheUnveilingBeforeTheBossLocksTheSwapUntilItIsOver) {
  StartLevel(4);
  // Control returns while the drape is still up, so the swap button needs a lock of its own. The
  // test stops here instead of calling MeetTheBoss, which would go on to scan him.
  bot.PlayUntil("the boss's segment", [] { return SegmentNumber() == 2 && HasControl(); });
  EXPECT_TRUE(Showing("drape"));
  EXPECT_FALSE(Showing("question"));
  EXPECT_FALSE(CanTap("SwapButton"));
  Await("the unveiling", [] { return !Showing("drape"); });
  EXPECT_TRUE(Showing("question"));
  EXPECT_TRUE(CanTap("SwapButton"));
}

TEST_F(BossFlow, TheBossTalksOnItsOwnThenRunsOffAndTheLevelIsWon) {
  MeetTheBoss();
  const Vec3 standing = boss->Host().Position();
  const Talk talk = HitAndListen(false);
  EXPECT_EQ(talk.lines, LinesOfTheBoss());
  EXPECT_NE(boss->Host().Position(), standing);
  // The hit itself pays 25 of this.
  EXPECT_EQ(Cash(), 75);
}

TEST_F(BossFlow, WinningTheBossLevelFillsTheBarAndRevealsTheNewWeapon) {
  MeetTheBoss();
  Shoot(boss);
  AwaitShowing("LevelCompletePanel");
  EXPECT_EQ(TextOf("LevelCompletePanel/Percent"), "75");
  EXPECT_FALSE(Showing("WeaponUnlockedPanel"));
  AwaitShowing("WeaponUnlockedPanel");
  EXPECT_FALSE(Showing("LevelCompletePanel/Percent"));
  // The time limits are part of the check, and the second starts counting when the first wait has
  // ended.
  Await(
      "a way on without it", [] { return CanTap("NoThanksButton"); }, 1s);
  Await(
      "the offer to unlock it", [] { return CanTap("WatchAdButton"); }, 2s);
}

TEST_F(BossFlow, TheBossRunsOutOfSightEvenInLongFrames) {
  MeetTheBoss();
  Shoot(boss);
  // Frames of a quarter second make him cover a long stretch at once, so he could step past a
  // waypoint if arrival were judged by closeness alone.
  framesPerSecond = 4;
  Await(
      "the boss to run out of sight", [&] { return !boss->ParentObject->IsActive(); }, 60s);
  framesPerSecond = 60;
  AwaitShowing("LevelCompletePanel");
}

TEST_F(BossFlow, TappingThroughTheDialogueShowsEveryLineSooner) {
  MeetTheBoss();
  const Talk alone = HitAndListen(false);
  MeetTheBoss();
  const Talk tapped = HitAndListen(true);
  EXPECT_EQ(tapped.lines, LinesOfTheBoss());
  // Both runs must show the same lines, so the four seconds are saved by cutting waits short and
  // not by skipping text.
  EXPECT_LT(tapped.seconds, alone.seconds - 4);
}

TEST_F(BossFlow, APauseDuringTheDialogueHoldsItUntilResumed) {
  MeetTheBoss();
  Shoot(boss);
  AwaitShowing("DialoguePanel");
  // The first line comes about a second after the panel, so by now there is text to hold.
  Run(1.5s);
  const std::string line = TextOf("DialoguePanel/Line");
  Tap("PauseButton");
  Run(20s);
  Tap("ResumeButton");
  Run(0.2s);
  EXPECT_TRUE(Showing("DialoguePanel"));
  // Twenty seconds have gone by in the pause, and the same line shortly after resuming shows that
  // the dialogue does not catch up on them.
  EXPECT_EQ(TextOf("DialoguePanel/Line"), line);
  AwaitShowing("LevelCompletePanel");
}

}  // namespace
