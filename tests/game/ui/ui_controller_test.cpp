/*
 * Checks the screen controller: which panels and buttons are visible after each call, the timed
 * end screens, the cash texts and the smoke pool. The second fixture starts every test in the
 * middle of closing the main menu, to see what happens when another panel is asked for before the
 * closing has ended.
 */
#include "game/ui/screen_fixture.h"
#include "game/ui/smoothclose.h"

namespace game {
namespace {

using ScreenController = WithScreens;

TEST_F(ScreenController, AStateWithoutAPanelLeavesTheScreenAlone) {
  Screens().OpenMainMenuPanel();
  Screens().ShowPanel(GameState::Play);
  Screens().ShowPanel(GameState::Setting);
  Screens().ShowPaneladditive(GameState::ToNextCheckpoint);
  Screens().OpenPanels();
  Screens().ShowButton(Buttons::Settings);
  // Opening the menu logs nothing either, so the log stays empty until a state that has a panel is
  // shown.
  EXPECT_THAT(log.lines, testing::IsEmpty());

  Screens().ShowPaneladditive(GameState::GameplayHUD);
  EXPECT_TRUE(Screens().mainMenuPanel->IsActive() && Screens().gameplayHudPanel->IsActive());
  Screens().HidePanel(GameState::MainMenu);
  EXPECT_FALSE(Screens().mainMenuPanel->IsActive());
  EXPECT_THAT(log.lines, testing::ElementsAre("Showing panel: GameplayHUD", "Hiding panel: MainMenu"));
}

TEST_F(ScreenController, ButtonsHideAndComeBackAtFullSize) {
  const Ref<Object> play = Screens().PlayButton;
  Screens().SmoothCloseButtons(play);
  Run(0.4s);
  EXPECT_FALSE(play->IsActive());
  Screens().ShowButton(Buttons::Gameplay);
  EXPECT_TRUE(play->IsActive());
  // Closing animates the button's scale, so showing it must restore the size as well as the active
  // flag.
  EXPECT_EQ(play->LocalScale(), kOne);
  Screens().HideAllButtons();
  EXPECT_FALSE(play->IsActive());
}

TEST_F(ScreenController, TheTimedEndScreensShowAndTheFailedOneStopsTheHum) {
  Audio().PlaySoundLoop(SoundEffect::ScannerUse);
  // Both screens are scheduled together, one and two seconds ahead, so the first must not cancel
  // the second.
  Screens().LevelFailedScreen(1);
  Screens().LevelCompleteScreen(2);
  Run(1.1s);
  EXPECT_TRUE(Screens().gameOverPanel->IsActive());
  Run(1s);
  EXPECT_TRUE(Screens().CompletePanel->IsActive());
  // The scanner loop would go on by itself; its absence here shows that it was stopped.
  EXPECT_THAT(speaker.Sounding(), testing::ElementsAre("LevelComplete", "LevelCompleteSfx"));
}

TEST_F(ScreenController, TheCashCounterPaysAndNoBalanceShowsBelowZero) {
  Screens().UpdateCashDisplay(20);
  Screens().AnimateLevelCompleteCashCounter();
  Screens().SetLevelCompleteCashText(-5);
  Run(1.1s);
  // 20 from the display update plus the level's total of 1500. A negative amount is shown as 0 in
  // the other label.
  EXPECT_EQ(CashManager::Cash(), 1520);
  EXPECT_EQ(Screens().LevelRewardText->text, "1,500");
  EXPECT_EQ(Screens().LevelCompleteCash->text, "0");
}

TEST_F(ScreenController, SmokeIsReusedBeforeItsPoolGrows) {
  const auto first = Screens().GetPooledSmokeVFX();
  first->SetActive(true);
  // The pool starts with one object and it is in use, so a second is made. Once the first is
  // inactive it is handed out again and the pool stays at two.
  EXPECT_NE(Screens().GetPooledSmokeVFX(), first);
  first->SetActive(false);
  EXPECT_EQ(Screens().GetPooledSmokeVFX(), first);
  EXPECT_EQ(first->Parent()->ChildCount(), 2);
  // The fixture assigns no coin effect, so there is nothing to hand out.
  EXPECT_FALSE(Screens().GetPooledCoinVFX());
}

// Leaves each test 0.2 s into a closing that began with the weapons panel as its target. The list
// being closed holds a visible item, a null and an object that was hidden beforehand.
class ClosingMenu : public WithScreens {
 protected:
  ClosingMenu() {
    hidden.SetActive(false);
    closer.objectToClose = {item, nullptr, hidden};
    // Gets the same list as the closer, so showing the menu again can bring back what the closing
    // shrank.
    Screens().mainMenuPanel->Add<RestoreOnShow>().items = closer.objectToClose;
    Screens().ShowPanel(GameState::MainMenu);
    Screens().SetPanel("Weapons");
    closer.ScaleAllToZero();
    Run(0.2s);
  }

  Object& item = Screens().mainMenuPanel->AddChild("Item");
  Object& hidden = Screens().mainMenuPanel->AddChild("Hidden");
  Smoothclose& closer = Screens().Host().Add<Smoothclose>();
};

TEST_F(ClosingMenu, PlayPressedMeanwhileWinsAndTheMenuIsWholeAfterwards) {
  // Called while the first closing still runs; the HUD must come up at the end instead of the
  // weapons panel.
  closer.CloseObjects();
  Run(1s);
  EXPECT_TRUE(Screens().gameplayHudPanel->IsActive());
  Screens().ShowPanel(GameState::MainMenu);
  EXPECT_TRUE(item.IsActive());
  EXPECT_EQ(item.LocalScale(), kOne);
  // Was hidden before the closing, so restoring the menu must not reveal it.
  EXPECT_FALSE(hidden.IsActive());
}

TEST_F(ClosingMenu, AnEndPanelShownMeanwhileStays) {
  // Asserted, because the rest means nothing unless the level has really ended.
  ASSERT_TRUE(Levels().EndAsLost());
  Screens().ShowPanel(GameState::GameOver);
  // Long enough for the closing to finish; its target panel must not replace the end screen.
  Run(1s);
  EXPECT_TRUE(Screens().gameOverPanel->IsActive());
}

}  // namespace
}  // namespace game
