/*
 * Drives the menu with taps and a held finger, checking that a button and its screen are logged
 * once per visit by both analytics services, and that a press on a button leaves the view behind
 * it unturned.
 */
#include <algorithm>

#include "engine/scene/scenes.h"
#include "game/gameplay/camera/rotator.h"
#include "monetization/monetization_flow.h"

namespace {

class ButtonEvents : public MonetizationFlow {
 protected:
  std::ptrdiff_t Reported(std::string_view event) const {
    const std::vector<std::string> calls = Calls();
    // Counts add up over the whole test, so callers compare them with the visit number: 1, then 2.
    const auto firebase = std::ranges::count(calls, fmt::format("Firebase {}", event));
    EXPECT_EQ(std::ranges::count(calls, fmt::format("GameAnalytics {}", event)), firebase) << event;
    return firebase;
  }
};

TEST_F(ButtonEvents, EachTapAndEachShowingOfAScreenIsReportedOnceToBothServices) {
  SeedLevel(2);
  Restart();
  for (int visit = 1; visit <= 2; ++visit) {
    Tap("WeaponsButton");
    Run(1s);
    EXPECT_EQ(Reported("BTN_Weapons"), visit);
    EXPECT_EQ(Reported("SCREEN_WeaponSelect"), visit);
    Tap("BackButton");
    // The next round can only tap the button once the menu is back.
    Await("the menu", [] { return CanTap("WeaponsButton"); });
  }
}

class PointerOverUi : public FlowTest {
 protected:
  static Quat View() { return Scenes::Find<game::Rotator>()->Host().Rotation(); }
};

TEST_F(PointerOverUi, AFingerHeldOnAMenuButtonDoesNotTurnTheViewBehindIt) {
  SeedLevel(2);
  Restart();
  const Vec2 button = FindLiveButton("WeaponsButton")->point;
  const Quat before = View();
  Press(button);
  Run(1s);
  EXPECT_LT(AngleBetween(View(), before), 0.1f);
  Release();
}

}  // namespace
