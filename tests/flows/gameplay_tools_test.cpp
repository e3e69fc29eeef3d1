/*
 * Plays levels by touch to pin down how the tools answer: when the weapon fires and when it
 * refuses, how long beams, sounds and offers last, when the hands come up, and how a finger moves
 * the scanner and turns the view. Timed checks take a starting moment from ShootAt or Elapsed()
 * and look just before and just after the expected change. The fakes for sound and rumble are set
 * before the launch, and counts or clears made later separate what a step caused from what came
 * earlier.
 */
#include <set>
#include <tuple>

#include "content/screens/catalogue.h"
#include "engine/animation/animator.h"
#include "engine/device/display.h"
#include "engine/graphics/beam.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/audio/vibration_manager.h"
#include "game/core/level_root.h"
#include "game/gameplay/camera/rotator.h"
#include "game/gameplay/tools/ad_equip_button.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/gameplay/tools/lines.h"
#include "game/gameplay/tools/scanner_controller.h"
#include "gameplay_flow.h"

namespace {

using game::EquipableManager;

using ToolsFlow = GameplayFlow;

TEST_F(ToolsFlow, AfterAShotTheWeaponFiresAgainOnlyOnceHalfASecondHasPassed) {
  FakeRumble motor;
  rumble = &motor;
  StartLevel(2);
  Shoot(AnyThief());
  // One catch ends the first segment; the second has the two thieves that this test needs, one to
  // open the wait and one to try during it.
  AwaitSegment(2);
  const Ref<game::Thief> first = AnyThief();
  const std::size_t before = motor.strengths.size();
  const Duration shot = ShootAt(first);
  const std::vector<float> kick = FakeRumble::StrengthsOf(game::VibrationManager::Instance->Shoot);
  // By 0.4 s the whole kick has been played while the weapon is still waiting, so the strengths
  // added since `before` must be exactly the Shoot pattern.
  RunUntil(shot + 0.4s);
  EXPECT_EQ(std::vector<float>(motor.strengths.begin() + before, motor.strengths.end()), kick)
      << "the shot kicks";
  Ref<game::Thief> second;
  for (const Ref<game::Thief> thief : ThievesAtLarge()) {
    if (thief != first) second = thief;
  }
  ASSERT_TRUE(second);
  // Worked out once, so that the refused tap and the accepted one land on the same point and
  // differ only in time.
  const std::optional<Vec2> point = ClearShotAt(*second);
  ASSERT_TRUE(point);

  RunUntil(shot + 0.45s);
  TapAt(*point);
  EXPECT_FALSE(second->IsRevealed()) << "the gate is still shut";
  EXPECT_EQ(motor.strengths.size(), before + kick.size()) << "a refused tap does not kick";
  RunUntil(shot + 0.55s);
  TapAt(*point);
  EXPECT_TRUE(second->IsRevealed());
  // Looked at straight after the tap, when only the first strength of the second kick has arrived:
  // the earlier count, one whole kick, and one more.
  EXPECT_EQ(motor.strengths.size(), before + kick.size() + 1) << "the second shot's kick has begun";
}

TEST_F(ToolsFlow, AfterACivilianIsShotNoThiefCanBeShotBeforeTheLevelIsLost) {
  FakeRumble motor;
  rumble = &motor;
  StartLevel(2);
  const Ref<game::Thief> thief = AnyThief();
  TakeWeapon();
  Run(0.5s);
  // Counted once the weapon is in hand, so that only what follows the shot at the civilian can
  // raise it.
  const std::size_t before = motor.strengths.size();
  ShootAt(AnyCivilian());
  // The tries fall about one and two seconds after the shot: past the weapon's own half-second
  // wait, so that it cannot be the reason for a refusal, and before the level is lost at three
  // seconds.
  for (const Duration wait : {1s, 1s}) {
    Run(wait);
    if (const std::optional<Vec2> point = ClearShotAt(*thief)) TapAt(*point);
    EXPECT_FALSE(thief->IsRevealed());
  }
  EXPECT_EQ(motor.strengths.size(), before) << "only a shot at a thief kicks";
  AwaitShowing("GameOverPanel");
}

TEST_F(ToolsFlow, EachWeaponHasItsOwnBeamWhichDiesAwayAfterTheShotAndItsOwnSoundOnAThief) {
  // Indexed by weapon. The three sounds repeat, so weapons 3 and 4 share theirs with 0 and 1,
  // while all five beams must look different.
  const std::string zaps[] = {"zap_electric", "zap_ice", "zap_fire", "zap_electric", "zap_ice"};
  // One entry per distinct list of strand colours; two weapons with the same colours would leave
  // fewer entries than weapons.
  std::set<std::vector<std::tuple<float, float, float, float>>> looks;
  for (int weapon = 0; weapon < std::ssize(zaps); ++weapon) {
    SCOPED_TRACE(weapon);
    audio = &speaker;
    SeedLevel(2);
    // The unlocking and the choice are written to the save before Restart, so that the new launch
    // reads them.
    Save().SetInt(fmt::format("WeaponUnlocked{}", weapon), 1);
    Save().SetInt("SelectedWeapon", weapon);
    Restart();
    Play();
    // The same speaker serves all five rounds, so without this the zaps of earlier weapons would
    // be counted against this one.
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
    // Still showing at 1.4 s and gone at 1.6 s, the beam ends about 1.5 s after the shot.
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
  // Pausing and resuming are touches as well, but they land on buttons and must not start the hum.
  Tap("PauseButton");
  Tap("ResumeButton");
  EXPECT_EQ(Started("scanner_hum"), 0) << "only a press on the scene starts it";
  Press(GlassPoint());
  EXPECT_EQ(Started("scanner_hum"), 1);
  Release();
  Run(1s);
  EXPECT_THAT(speaker.Sounding(), testing::Contains("scanner_hum")) << "lifting the finger leaves it on";
  // The hum is already sounding here, so a count of two shows that a new press starts it afresh
  // instead of leaving it to run on.
  Press(*EmptySpot());
  Release();
  EXPECT_EQ(Started("scanner_hum"), 2);

  TakeWeapon();
  EXPECT_THAT(speaker.Sounding(), testing::Not(testing::Contains("scanner_hum")));
  EXPECT_EQ(Started("weapon_use"), 1);
  // Taking the scanner up again is silent: the hum waits for a press on the scene, whereas the
  // weapon sounds each time it is taken.
  TakeScanner();
  EXPECT_EQ(Started("scanner_hum"), 2);
  EXPECT_EQ(Started("weapon_use"), 1);
  TakeWeapon();
  EXPECT_EQ(Started("weapon_use"), 2);
}

TEST_F(ToolsFlow, TheOfferRunsOutInTwoAndAHalfSecondsAndBringsUpTheHandsWhetherOrNotItIsTaken) {
  for (const bool isTaken : {false, true}) {
    SCOPED_TRACE(isTaken ? "tapped, with no ad to show" : "left alone");
    // Neither ad source has anything to show, so a tap takes the offer away without earning the
    // item, which is why it is still locked at the end of both rounds.
    Services().mediationAds = Services().adMobAds = services::LocalSettings::Ads::NoFill;
    SeedLevel(2);
    Restart();
    Tap("PlayButton");
    Await(
        "the offer", [] { return Showing("OfferButton"); }, 1s);
    const Duration shown = Elapsed();
    const Ref<game::AdEquipButton> offer = Shown("OfferButton")->Get<game::AdEquipButton>();
    const Object& offers = *Shown("Offers");
    int shownOffers = 0;
    // Adds one for each active child, so the sum is the number of offers on show.
    for (int i = 0; i < offers.ChildCount(); ++i) shownOffers += offers.Child(i).IsActive();
    EXPECT_EQ(shownOffers, 1);
    if (isTaken) {
      RunUntil(shown + 1s);
      Tap("OfferButton");
      EXPECT_FALSE(Showing("OfferButton"));
    }
    // The hands are still down at 2.4 s and up at 2.55 s in both rounds, so a tap at one second
    // does not bring them any sooner.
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
  // Level 2 is an ordinary level and level 3 a bonus level, where the weapon comes up without the
  // scanner.
  for (const int level : {2, 3}) {
    SCOPED_TRACE(level);
    SeedLevel(level);
    // Every weapon and scanner in the catalogue is unlocked beforehand, which leaves nothing to
    // offer.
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
          // Whatever stands in the way is dismissed on each poll, as the level might otherwise not
          // get as far as loading.
          DismissInterruption();
          return false;
        },
        90s);
    const Duration loaded = Elapsed();
    // Either tool counts, since a bonus level has no scanner to control. The reference is tested
    // first because there may be no scanner controller.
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
    // Three seconds at 60 frames a second, looked at frame by frame so that even a brief offer
    // would be noticed.
    for (int frame = 0; frame < 180; ++frame) {
      Step();
      EXPECT_FALSE(Showing("OfferButton"));
    }
    AwaitControl();
  }
}

TEST_F(ToolsFlow, OnlyAFreshTapOnSomeoneWithTheWeaponInHandFires) {
  StartLevel(2);
  const Ref<game::Thief> thief = AnyThief();
  const Ref<game::Civilian> civilian = AnyCivilian();
  TakeScanner();
  TapAt(*ClearShotAt(*thief));
  Run(0.6s);
  EXPECT_FALSE(thief->IsRevealed()) << "the scanner fires nothing";

  TakeWeapon();
  Press(*EmptySpot());
  DragTo(*ClearShotAt(*civilian), 0.2s);
  Run(0.3s);
  Release();
  // Longer than the three seconds between a shot at a civilian and the panel, so a shot fired by
  // the slide would have shown itself by now.
  Run(3.5s);
  EXPECT_FALSE(Showing("GameOverPanel")) << "a finger that slides onto someone fires nothing";

  // The two taps follow each other at once. If a miss started the half-second wait, the second
  // would be refused.
  TapAt(*EmptySpot());
  TapAt(*ClearShotAt(*thief));
  EXPECT_TRUE(thief->IsRevealed()) << "a miss leaves the weapon ready";
}

TEST_F(ToolsFlow, AfterTheLastThiefNoShotCanLoseTheWonLevel) {
  StartLevel(2);
  Shoot(AnyThief());
  AwaitSegment(2);
  Shoot(AnyThief());
  // Lets the weapon's half-second wait pass, so that the shot at the last thief is not refused.
  Run(0.6s);
  const Ref<game::Civilian> civilian = AnyCivilian();
  Shoot(AnyThief());
  int taps = 0;
  // The tries come after the weapon is ready again and before the level's ending begins three
  // seconds after the last catch.
  for (const Duration wait : {0.6s, 1.0s}) {
    Run(wait);
    if (const std::optional<Vec2> point = ClearShotAt(*civilian)) {
      TapAt(*point);
      ++taps;
    }
  }
  // If the civilian was never in clear view, nothing was tried and the checks below would prove
  // nothing.
  ASSERT_GT(taps, 0);
  EXPECT_FALSE(civilian->animator->GetBool(civilian->deathParameter));
  AwaitShowing("LevelCompletePanel");
  EXPECT_FALSE(Showing("GameOverPanel"));
}

TEST_F(ToolsFlow, TheScannerGlidesUnderAPressFollowsTheFingerAndShowsThroughItsGlassUntilPutAway) {
  StartLevel(2);
  TakeScanner();
  const Ref<game::Lines> glass = EquipableManager::Instance->SelectedScanner()->GetInChildren<game::Lines>();
  const auto isSeeThrough = [&] {
    return glass->Host().Get<MeshRenderer>()->material->shading == glass->transparentMaterial->shading;
  };
  // The glass is judged by its shading, so the test can tell the two states apart only if their
  // materials differ in it.
  ASSERT_NE(glass->transparentMaterial->shading, glass->opaqueBlackMaterial->shading);
  EXPECT_FALSE(isSeeThrough());

  const Vec2 start = GlassPoint();
  const Vec2 press = Screen::Size() * Vec2(0.5f, 0.7f);
  // The press must be far enough from the glass for a glide to be seen partway, at 0.05 s, and
  // again on arrival.
  ASSERT_GT(glm::distance(start, press), 300);
  Press(press);
  const Duration pressed = Elapsed();
  Run(0.05s);
  const Vec2 gliding = GlassPoint();
  EXPECT_GT(glm::distance(gliding, start), 20);
  RunUntil(pressed + 0.2s);
  const Vec2 arrived = GlassPoint();
  EXPECT_GT(glm::distance(arrived, gliding), 20) << "still on its way at 0.05 s";
  Run(0.3s);
  EXPECT_LT(glm::distance(GlassPoint(), arrived), 1) << "there by 0.2 s";
  EXPECT_TRUE(isSeeThrough());
  const auto pattern = [&] { return glass->Host().Get<MeshRenderer>()->material->Get(PropertyId::BaseMap); };
  const auto scrolled = pattern();
  Step();
  EXPECT_NE(pattern(), scrolled) << "its lines scroll";

  DragTo(press + Vec2(150, 100), 0.3s);
  Run(0.1s);
  // Measured from where the glass came to rest, not from the finger, so a fixed gap between the
  // two does no harm. The 25 pixels allow for a little lag.
  EXPECT_NEAR(glm::distance(GlassPoint(), arrived + Vec2(150, 100)), 0, 25);
  Release();
  const Vec2 dropped = GlassPoint();
  Run(0.5s);
  EXPECT_EQ(GlassPoint(), dropped);

  TakeWeapon();
  TakeScanner();
  EXPECT_FALSE(isSeeThrough());
  const auto dark = pattern();
  Step();
  EXPECT_EQ(pattern(), dark) << "until it is pressed again";
}

TEST_F(ToolsFlow, AFingerNearTheMiddleTurnsNothingAndFartherOutTheViewTurnsFasterTheFartherItIs) {
  StartLevel(2);
  TakeWeapon();
  const game::Rotator& look =
      *game::LevelController::Instance->CurrentLevelRoot()->Host().GetInChildren<game::Rotator>();
  const auto yaw = [] { return SignedAngle(EulerAngles(Camera::Main()->Host().Rotation()).y); };
  const float start = yaw();
  const float deadZone = look.deadZonePercentage;
  // The dead zone is centred and its size is a share of the screen's width, so its edge lies at
  // 0.5 + deadZone / 2; this point is 0.02 inside it.
  LookTowards(Screen::Size() * Vec2(0.5f + deadZone / 2 - 0.02f, 0.5f), 1s);
  EXPECT_NEAR(yaw(), start, 0.05f) << "within the dead zone";
  // Halfway from the edge of the dead zone to the edge of the screen.
  LookTowards(Screen::Size() * Vec2(0.75f + deadZone / 4, 0.5f), 0.2s);
  // Halfway out the view turns at half speed for 0.2 s, give or take two frames. With a turnSpeed
  // of 60 that would be 6, within 1.
  EXPECT_NEAR(yaw() - start, look.turnSpeed * 0.5f * 0.2f, look.turnSpeed * 0.5f * 2 / framesPerSecond);
}

TEST_F(ToolsFlow, TheLastCatchOfASegmentTakesTheViewAwayAndTurnsItBackASecondLater) {
  StartLevel(2);
  TakeWeapon();
  const auto yaw = [] { return SignedAngle(EulerAngles(Camera::Main()->Host().Rotation()).y); };
  const float handoff = yaw();
  const Ref<game::Thief> thief = AnyThief();
  // Turning towards the side on which the thief stands keeps him in view for the shot.
  const float side = ScreenPointOf(*thief).x < Screen::Center().x ? 0.03f : 0.97f;
  LookTowards(Screen::Size() * Vec2(side, 0.5f), 0.3s);
  const Duration caught = ShootAt(thief);
  const float turned = yaw();
  // The view must have turned well away, or its return to `handoff` could not be told from
  // standing still.
  ASSERT_GT(std::abs(turned - handoff), 3);
  // The finger pulls the opposite way, so if it still had hold of the view, the yaw would change
  // at once.
  LookTowards(Screen::Size() * Vec2(1 - side, 0.5f), 0.3s);
  EXPECT_NEAR(yaw(), turned, 0.05f) << "the finger no longer turns it";
  // The view has not stirred at 0.95 s and is back by 2.05 s, so the whole return fits into the
  // second between.
  RunUntil(caught + 0.95s);
  EXPECT_NEAR(yaw(), turned, 0.05f);
  RunUntil(caught + 2.05s);
  EXPECT_NEAR(yaw(), handoff, 0.1f);
}

}  // namespace
