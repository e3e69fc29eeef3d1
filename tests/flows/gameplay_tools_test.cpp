#include <set>
#include <tuple>

#include "content/screens/catalogue.h"
#include "engine/graphics/beam.h"
#include "flow_test.h"
#include "game/gameplay/tools/ad_equip_button.h"
#include "game/gameplay/tools/scanner_controller.h"
#include "support/fake_audio.h"

namespace {

class ToolsFlow : public FlowTest {
 protected:
  ~ToolsFlow() override { Quit(); }

  void AwaitSegment(int number) {
    Await("the next segment", [number] { return SegmentNumber() == number && HasControl(); });
  }

  /// Shoots and gives the moment at which the shot was fired.
  Duration ShootAt(Ref<Component> person) {
    Shoot(person);
    return Elapsed() - Duration(1 / framesPerSecond);
  }

  void RunUntil(Duration moment) { Run(moment - Elapsed()); }

  long Started(std::string_view clip) const { return std::ranges::count(speaker.started, clip); }

  FakeAudio speaker;
};

TEST_F(ToolsFlow, AfterAShotTheWeaponFiresAgainOnlyOnceHalfASecondHasPassed) {
  StartLevel(2);
  Shoot(AnyThief());
  AwaitSegment(2);
  const Ref<game::Thief> first = AnyThief();
  const Duration shot = ShootAt(first);
  Ref<game::Thief> second;
  for (const Ref<game::Thief> thief : ThievesAtLarge()) {
    if (thief != first) second = thief;
  }
  ASSERT_TRUE(second);
  const std::optional<Vec2> point = ClearShotAt(*second);
  ASSERT_TRUE(point);

  RunUntil(shot + 0.45s);
  TapAt(*point);
  EXPECT_FALSE(second->IsRevealed()) << "the gate is still shut";
  RunUntil(shot + 0.55s);
  TapAt(*point);
  EXPECT_TRUE(second->IsRevealed());
}

TEST_F(ToolsFlow, AfterACivilianIsShotNoThiefCanBeShotBeforeTheLevelIsLost) {
  StartLevel(2);
  const Ref<game::Thief> thief = AnyThief();
  ShootAt(AnyCivilian());
  for (const Duration wait : {1s, 1s}) {
    Run(wait);
    if (const std::optional<Vec2> point = ClearShotAt(*thief)) TapAt(*point);
    EXPECT_FALSE(thief->IsRevealed());
  }
  AwaitShowing("GameOverPanel");
}

TEST_F(ToolsFlow, EachWeaponHasItsOwnBeamWhichDiesAwayAfterTheShotAndItsOwnSoundOnAThief) {
  const std::string zaps[] = {"zap_electric", "zap_ice", "zap_fire", "zap_electric", "zap_ice"};
  std::set<std::vector<std::tuple<float, float, float, float>>> looks;
  for (int weapon = 0; weapon < std::ssize(zaps); ++weapon) {
    SCOPED_TRACE(weapon);
    audio = &speaker;
    SeedLevel(2);
    Save().SetInt(fmt::format("WeaponUnlocked{}", weapon), 1);
    Save().SetInt("SelectedWeapon", weapon);
    Restart();
    Play();
    speaker.started.clear();
    const Duration shot = ShootAt(AnyThief());
    EXPECT_THAT(speaker.started, testing::Contains(zaps[weapon]));
    for (const std::string_view other : {"zap_electric", "zap_ice", "zap_fire"}) {
      if (other != zaps[weapon]) {
        EXPECT_EQ(Started(other), 0) << other;
      }
    }
    const std::string beam = fmt::format("Weapon{}/Beam", weapon);
    RunUntil(shot + 0.4s);
    ASSERT_TRUE(Showing(beam));
    std::vector<std::tuple<float, float, float, float>> look;
    for (const BeamStrand& strand : Shown(beam)->Get<BeamRay>()->strands) {
      look.emplace_back(strand.color.r, strand.color.g, strand.color.b, strand.color.a);
    }
    looks.insert(look);
    RunUntil(shot + 1.4s);
    EXPECT_TRUE(Showing(beam)) << "it dies away over a second";
    RunUntil(shot + 1.6s);
    EXPECT_FALSE(Showing(beam));
  }
  EXPECT_EQ(looks.size(), std::size(zaps));
}

TEST_F(ToolsFlow, EveryPressRestartsTheScannersHumWhichLastsUntilTheScannerIsPutAway) {
  audio = &speaker;
  StartLevel(2);
  TakeScanner();
  EXPECT_EQ(Started("scanner_hum"), 0) << "only a press starts it";
  Press(GlassPoint());
  EXPECT_EQ(Started("scanner_hum"), 1);
  Release();
  Run(1s);
  EXPECT_THAT(speaker.Sounding(), testing::Contains("scanner_hum")) << "lifting the finger leaves it on";
  Press(*EmptySpot());
  Release();
  EXPECT_EQ(Started("scanner_hum"), 2);

  TakeWeapon();
  EXPECT_THAT(speaker.Sounding(), testing::Not(testing::Contains("scanner_hum")));
  EXPECT_EQ(Started("weapon_use"), 1);
  TakeScanner();
  EXPECT_EQ(Started("scanner_hum"), 2);
  EXPECT_EQ(Started("weapon_use"), 1);
  TakeWeapon();
  EXPECT_EQ(Started("weapon_use"), 2);
}

TEST_F(ToolsFlow, TheOfferRunsOutInTwoAndAHalfSecondsAndBringsUpTheHandsWhetherOrNotItIsTaken) {
  for (const bool isTaken : {false, true}) {
    SCOPED_TRACE(isTaken ? "tapped, with no ad to show" : "left alone");
    Services().mediationAds = Services().adMobAds = services::LocalSettings::Ads::NoFill;
    SeedLevel(2);
    Restart();
    Tap("PlayButton");
    Await(
        "the offer", [] { return Showing("OfferButton"); }, 1s);
    const Duration shown = Elapsed();
    const Ref<game::AdEquipButton> offer = Shown("OfferButton")->Get<game::AdEquipButton>();
    if (isTaken) {
      RunUntil(shown + 1s);
      Tap("OfferButton");
      EXPECT_FALSE(Showing("OfferButton"));
    }
    RunUntil(shown + 2.4s);
    EXPECT_EQ(Showing("OfferButton"), !isTaken);
    EXPECT_FALSE(HasControl());
    RunUntil(shown + 2.55s);
    EXPECT_FALSE(Showing("OfferButton"));
    EXPECT_TRUE(HasControl());
    EXPECT_TRUE(offer->IsItemLocked());
  }
}

TEST_F(ToolsFlow, WithNothingToOfferTheHandsComeThreeSecondsAfterTheLevelLoadsOnABonusLevelTheWeaponAlone) {
  const content::Catalogue catalogue = content::ReadCatalogue();
  for (const int level : {2, 3}) {
    SCOPED_TRACE(level);
    SeedLevel(level);
    for (int i = 0; i < std::ssize(catalogue.weapons); ++i) {
      Save().SetInt(fmt::format("WeaponUnlocked{}", i), 1);
    }
    for (int i = 0; i < std::ssize(catalogue.scanners); ++i) {
      Save().SetInt(fmt::format("ScannerUnlocked{}", i), 1);
    }
    Launch();
    Await(
        "the level to load",
        [this] {
          if (Showing("TryButtonsManager")) return true;
          DismissInterruption();
          return false;
        },
        90s);
    const Duration loaded = Elapsed();
    const auto handsAreUp = [] {
      const Ref<game::ScannerController> scanner = game::ScannerController::Instance;
      return (scanner && scanner->canBeControlled()) || HoldsWeapon();
    };
    RunUntil(loaded + 2.9s);
    EXPECT_FALSE(handsAreUp());
    RunUntil(loaded + 3.1s);
    EXPECT_TRUE(handsAreUp());
    EXPECT_EQ(HoldsWeapon(), level == 3);

    Await("the main menu", [this] { return !DismissInterruption() && CanTap("PlayButton"); });
    Tap("PlayButton");
    for (int frame = 0; frame < 180; ++frame) {
      Step();
      EXPECT_FALSE(Showing("OfferButton"));
    }
    AwaitControl();
  }
}

}  // namespace
