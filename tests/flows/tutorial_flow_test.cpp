/*
 * Plays the first level as a new player and follows the intro, the hints and the glow of the
 * hands. Hint and Glows read the present state, while IntroBeforeMenu watches every frame of the
 * wait, since the cutscene is gone by the time the menu can be used. Winning or skipping the first
 * level is what ends the intro, so the tests launch again afterwards to see that it stays away.
 */
#include "engine/graphics/outline.h"
#include "flow_test.h"
#include "game/core/tutorial_controller.h"
#include "game/core/tutorial_script.h"
#include "game/ui/gameplay_ui_panel.h"

namespace {

class TutorialFlow : public FlowTest {
 protected:
  /// The tutorial's one hint on screen, or "" when none is.
  static std::string Hint() {
    // Goes through all three panels instead of stopping at the first, so two hints showing
    // together fail the test.
    std::string shown;
    for (const char* hint : {"FindThiefPanel", "SwapHint", "ZapPanel"}) {
      if (!Showing(hint)) continue;
      EXPECT_THAT(shown, testing::IsEmpty()) << "and " << hint;
      shown = hint;
    }
    return shown;
  }

  /// The hands' outline pulses to draw the eye to them.
  static bool Glows() {
    const Ref<Outline> outline = game::TutorialController::Instance->TutorialScript->outliner;
    return outline->IsActiveAndEnabled() && outline->width > 0;
  }

  void LiftTheScanner() {
    Press(GlassPoint());
    DragTo(GlassPoint() + Vec2(0, 300), 0.4s);
    Release();
  }

  /// Runs until the menu can be used, and tells whether the intro came first.
  bool IntroBeforeMenu() {
    bool hasIntro = false;
    Await(
        "the main menu",
        [&] {
          hasIntro = hasIntro || Showing("Cutscene");
          // The menu counts as reached only on a frame with no interruption to dismiss and a play
          // button that can be tapped.
          return !DismissInterruption() && CanTap("PlayButton");
        },
        90s);
    return hasIntro;
  }
};

TEST_F(TutorialFlow, TheIntroPlaysBeforeTheMenuUntilTheFirstLevelIsWon) {
  Launch();
  EXPECT_TRUE(IntroBeforeMenu());
  EXPECT_EQ(LevelNumber(), 1);
  Play();
  // Shooting a civilian loses the level, so the retry still finds the first level unwon.
  Shoot(AnyCivilian());
  Tap("RetryButton");
  EXPECT_TRUE(IntroBeforeMenu());
  Play();
  bot.WinLevel();
  Launch();
  EXPECT_FALSE(IntroBeforeMenu());
  EXPECT_EQ(LevelNumber(), 2);
}

TEST_F(TutorialFlow, HintsFollowTheToolInHandUntilTheThiefIsCaught) {
  Restart();
  Play();
  const Ref<game::Thief> thief = AnyThief();
  EXPECT_EQ(Hint(), "FindThiefPanel");
  EXPECT_TRUE(Glows());

  // The rows run in order and each starts from the tool the last one left in hand. Lifting the
  // scanner asks for a swap and ends the glow; taking the weapon brings the glow back.
  const std::tuple<std::function<void()>, std::string, bool> steps[] = {
      {[&] { TakeWeapon(); }, "ZapPanel", true},
      {[&] { TakeScanner(); }, "FindThiefPanel", true},
      {[&] { LiftTheScanner(); }, "SwapHint", false},
      {[&] { TakeWeapon(); }, "ZapPanel", true},
      {[&] { Shoot(thief); }, "", false},
  };
  for (const auto& [act, hint, glows] : steps) {
    act();
    Run(0.5s);
    EXPECT_EQ(Hint(), hint);
    EXPECT_EQ(Glows(), glows) << hint;
  }
  AwaitShowing("LevelCompletePanel");
  EXPECT_EQ(Hint(), "");
  EXPECT_FALSE(Glows());
}

TEST_F(TutorialFlow, SkippingTheLostFirstLevelForAnAdEndsTheIntroForGood) {
  Launch();
  EXPECT_TRUE(IntroBeforeMenu());
  Play();
  Shoot(AnyCivilian());
  Tap("SkipButton");
  WatchAd();
  bool hasIntro = false;
  // Watches each frame of the way to the next level. It refers to a local variable, so it is
  // removed once MoveOn returns.
  afterFrame = [&] { hasIntro = hasIntro || Showing("Cutscene"); };
  bot.MoveOn();
  afterFrame = nullptr;
  EXPECT_FALSE(hasIntro);
  EXPECT_EQ(LevelNumber(), 2);
  Launch();
  EXPECT_FALSE(IntroBeforeMenu());
  EXPECT_EQ(LevelNumber(), 2);
}

TEST_F(TutorialFlow, OnALaterLapTheTutorialAndTheOfferBringTheHandsUpOnlyOnce) {
  SeedLevel(1);
  // Level 1 without the first launch stands for a later lap.
  Save().SetInt("IsFirstLaunch", 0);
  Restart();
  Play();
  EXPECT_EQ(Hint(), "FindThiefPanel");
  const Ref<Object> scanner = game::GameplayUiPanel::Instance->scanner;
  const Vec3 held = scanner->LocalScale();
  bool shrank = false;
  // Remembers any change during the 8 s; comparing only at the end would miss hands that shrank
  // and grew back.
  afterFrame = [&] { shrank = shrank || scanner->LocalScale() != held; };
  Run(8s);
  afterFrame = nullptr;
  EXPECT_FALSE(shrank);
}

}  // namespace
