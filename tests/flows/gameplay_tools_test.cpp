#include <set>
#include <tuple>

#include "engine/graphics/beam.h"
#include "flow_test.h"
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

}  // namespace
