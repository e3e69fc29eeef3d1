/*
 * Checks the effects that show cash being won: notes and coins flying to a counter, the cash bar
 * and the reward gauge. Most tests set a balance, start an effect, let time run and then compare
 * the real balance with the text or fill on screen. The two may differ: with 12.5 cash per thief
 * the balance gains 12 while the counter ends 13 up.
 */
#include "engine/graphics/camera.h"
#include "game/ui/burst_to_ui.h"
#include "game/ui/cash_displays.h"
#include "game/ui/cash_flyto_ui.h"
#include "game/ui/collecting_coin.h"
#include "game/ui/multiplyer.h"
#include "game/ui/screen_fixture.h"

namespace game {
namespace {

class CashEffects : public WithScreens {
 protected:
  // The members declared below are initialised before this body runs, so the camera already exists
  // here.
  CashEffects() { uiCamera.projection = Camera::Projection::Screen; }

  Object& BuildCashFlight() {
    return Build([&](Object& root) {
      auto& flight = root.Add<CashFlytoUI>();
      flight.coinSource = Blank("Coin");
      flight.targetPanel = counter.Host();
      flight.mainCamera = mainCamera;
      flight.uiCamera = uiCamera;
      flight.cashTextUI = counter;
    });
  }

  CollectingCoin& BuildCollection() {
    auto& coins = Scenes::Root().AddChild("Coins").Add<CollectingCoin>();
    coins.coinParent = coins.spawnLocation = coins.Host();
    coins.coinSource = Blank("Coin");
    coins.endPosition = counter.Host();
    coins.uIController = Screens();
    return coins;
  }

  Label& counter = AddText(Scenes::Root());
  Camera& mainCamera = Scenes::Root().AddChild("Main").Add<Camera>();
  Camera& uiCamera = Scenes::Root().AddChild("Ui").Add<Camera>();
};

TEST_F(CashEffects, ABurstPaysAtOnceAndExactlyButDropsCallsWhileInFlight) {
  // Above 2^24, or 16,777,216, a float can no longer hold every whole number, so a balance that
  // passed through one would come out wrong here.
  CashManager::SetCash(100'000'001);
  Build([&](Object& root) {
    auto& burst = root.Add<BurstToUI>();
    burst.levelController = Levels();
    burst.floatingObjectSource = Blank("Note");
    burst.targetUIRect = counter.Host();
    burst.counterText = counter;
    burst.mainCamera = mainCamera;
    burst.uiCamera = uiCamera;
  });
  Step();
  BurstToUI::instance->SpawnBurstToUI(kZero);
  EXPECT_EQ(CashManager::Cash(), 100'000'013);
  Run(1.3s);
  // At 1.3 s the first burst is still flying, so this call must neither pay nor play sounds. The
  // call after landing pays again, from 13 to 25 in the last digits.
  BurstToUI::instance->SpawnBurstToUI(kZero);
  Run(1s);
  EXPECT_EQ(CashManager::Cash(), 100'000'013);
  EXPECT_EQ(counter.text, "100000014");
  EXPECT_EQ(counter.Host().LocalScale(), kOne);
  EXPECT_EQ(speaker.started.size(), 10u);

  BurstToUI::instance->SpawnBurstToUI(kZero);
  EXPECT_EQ(CashManager::Cash(), 100'000'025);
}

TEST_F(CashEffects, AFlightPaysOncePerShowingEvenAfterOneWasCutShort) {
  CashManager::SetCash(100);
  Object& flight = BuildCashFlight();
  // Cuts the first showing short before it has paid; the second pays the single 12 that takes 100
  // to 112.
  flight.SetActive(false);
  flight.SetActive(true);
  Run(2s);
  EXPECT_EQ(CashManager::Cash(), 112);
  EXPECT_EQ(counter.text, "113");

  // The fixture's level table has one row, for level 0, so a flight at level 1 has nothing to pay.
  PlayerPrefsController::SetCurrentLevel(1);
  BuildCashFlight();
  Run(2s);
  EXPECT_EQ(CashManager::Cash(), 112);
}

TEST_F(CashEffects, LandingCoinsShowTheirShareWithHalvesToEvenAndARestartCompletesOnce) {
  CollectingCoin& coins = BuildCollection();
  coins.coinAmount = 10;
  int completions = 0;
  const Callback<> done(coins, [&] { ++completions; });
  coins.AnimateCoinCollection(50, 90, done);
  Run(0.5s);
  // Restarts while coins of the first run are still out. Its numbers, 50 to 90, must not appear
  // afterwards, and its completion must not be added to the second one.
  coins.AnimateCoinCollection(0, 15, done);

  std::vector<std::string> shown{""};
  for (int frame = 0; frame < 120; ++frame, Step()) {
    if (Screens().LevelCompleteCash->text != shown.back()) shown.push_back(Screens().LevelCompleteCash->text);
  }
  // Ten coins share 15, so each landing adds 1.5. The sums 1.5, 4.5, 7.5, 10.5 and 13.5 round to
  // the even neighbour, giving 2, 4, 8, 10 and 14.
  EXPECT_THAT(shown, testing::ElementsAre("", "2", "3", "4", "6", "8", "9", "10", "12", "14", "15"));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(coins.Host().ChildCount(), 0);
}

TEST_F(CashEffects, ABrokenCollectionStillMovesTheGameOn) {
  CollectingCoin& coins = BuildCollection();
  int completions = 0;
  const Callback<> done(coins, [&] { ++completions; });
  coins.endPosition = {};
  coins.AnimateCoinCollection(0, 15, done);
  Run(2s);
  coins.coinSource = {};
  // With no coin to spawn, completion must come within the call itself, as no time runs before the
  // check.
  coins.AnimateCoinCollection(0, 15, done);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(CashEffects, TheBarDrainsFromTheBalanceItWasShownWith) {
  Image& fill = AddIcon(Scenes::Root());
  fill.Host().Add<CashBar>().fillBar = fill;
  Step();
  EXPECT_EQ(fill.fillAmount, 0);
  CashManager::SetCash(1000);
  CashBar::Instance->UpdateCash();
  counter.Host().Add<CashUpdate>();
  CashManager::SetCash(700);
  Step();
  // 700 of the 1000 on which the bar was last updated. The label too keeps the balance it was
  // given when added.
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.7f);
  EXPECT_EQ(counter.text, "1000");
}

TEST_F(CashEffects, TheGaugeHasStrictBounds) {
  auto& gauge = counter.Host().Add<Multiplyer>();
  gauge.NeedleTransforms = Scenes::Root().AddChild("Needle");
  gauge.RewardCoins = counter;
  gauge.levelController = Levels();
  for (const auto& [x, amount] :
       {std::pair{74.9f, "7500"}, {-75, "4500"}, {239.9f, "4500"}, {-240, "3000"}}) {
    gauge.NeedleTransforms->SetLocalPosition({x, 0, 0});
    Step();
    EXPECT_EQ(counter.text, amount) << x;
  }
}

}  // namespace
}  // namespace game
