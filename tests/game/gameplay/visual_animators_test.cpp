/*
 * Components that animate a scene object or its renderer are each put on a small scene, run for a
 * set time and compared with the expected pose, colour or texture offset. Several tests also check
 * where a value is written: in a material of the renderer's own, or in its property block, so that
 * a shared material stays as it was. Expected values follow from speed times elapsed time, with
 * tolerances for the frame on which a change falls.
 */
#include "game/gameplay/visuals/scanner_decorations.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/gameplay/visuals/material_lerp.h"
#include "game/gameplay/visuals/movers.h"
#include "game/gameplay/visuals/set_dissolve_bounds.h"
#include "game/gameplay/visuals/texture_scroller.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Decorations = EngineTest;

TEST_F(Decorations, TheGreenLightRunsAlongTheLedsOnceASecondAndComesRoundAgain) {
  std::vector<Ref<MeshRenderer>> leds;
  Build([&](Object& root) {
    auto& chaser = root.Add<ScannerColorChanged>();
    for (int i = 0; i < 4; ++i) leds.push_back(root.AddChild("Led").Add<MeshRenderer>());
    chaser.leds = leds;
  });
  const auto green = [&] {
    std::vector<int> lit;
    for (int i = 0; i < 4; ++i) {
      const Vec4 color = *leds[i]->material->Get(PropertyId::BaseColor);
      EXPECT_FLOAT_EQ(color.a, 5) << "every channel is brightened";
      // Collecting all matches, and not stopping at the first, also catches an LED that failed to
      // change back.
      if (color.r == 0) lit.push_back(i);
    }
    return lit;
  };
  const std::pair<std::chrono::duration<double>, int> moments[] = {
      {0.1s, 0}, {1s, 1}, {1s, 2}, {1s, 3}, {1s, 0}};
  for (const auto& [wait, lit] : moments) {
    Run(wait);
    EXPECT_THAT(green(), testing::ElementsAre(lit));
  }
}

TEST_F(Decorations, WithoutLedsTheLightLogsOneErrorAndDoesNothing) {
  Build([](Object& root) { root.Add<ScannerColorChanged>(); });
  // Three seconds span several colour changes, so an error logged at each would show up as more
  // than one.
  Run(3s);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no LEDs")));
}

TEST_F(Decorations, TheHeadSweepsToEitherSideInTurnWithinItsRange) {
  const Ref<Object> head = Build([](Object& root) { root.Add<ScannerMover>(); });
  std::vector<float> turns;
  float last = 0, heading = 1;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Step();
    const float x = head->Position().x;
    if ((x - last) * heading < 0) {
      // The extreme is the last position before the direction changed, not the current one, which
      // is already on its way back.
      turns.push_back(last);
      heading = -heading;
    }
    last = x;
  }
  ASSERT_GE(turns.size(), 5u);
  for (std::size_t i = 0; i < turns.size(); ++i) {
    EXPECT_EQ(turns[i] > 0, i % 2 == 0) << i;
    EXPECT_THAT(std::abs(turns[i]), testing::AllOf(testing::Ge(1.5f), testing::Le(3.0f)));
  }
}

TEST_F(Decorations, TheEyeTurnsRoundInFourSecondsRestsForThreeAndHopsNowAndThen) {
  const Ref<Object> eye = Build([](Object& root) { root.Add<EyeScanner>(); });
  const auto yaw = [&] { return EulerAngles(eye->LocalRotation()).y; };
  // A cycle is 4 s of turning and 3 s of rest. The samples fall at 1, 2, 3, 5, 6.5 and 9 s: the
  // fourth and fifth are in the rest, and the last is 2 s into the next turn, at 180 again.
  const std::pair<std::chrono::duration<double>, float> turns[] = {{1s, 90}, {1s, 180}, {1s, 270},
                                                                   {2s, 0},  {1.5s, 0}, {2.5s, 180}};
  for (const auto& [wait, expected] : turns) {
    Run(wait);
    EXPECT_NEAR(std::fmod(yaw() + 360, 360), expected, 3);
  }
  float highest = 0;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    Step();
    // Hops come only now and then, so the highest point over 3 s is kept and no single moment is
    // relied on.
    highest = std::max(highest, eye->LocalPosition().y);
  }
  EXPECT_GT(highest, 0.1f);
}

TEST_F(Decorations, TheScannerLinesAndTheWaterScrollAPatternOfTheirOwn) {
  // All three renderers start with this one material. The third has no scroller and shows whether
  // the others wrote into it.
  const auto shared = std::make_shared<Material>();
  Ref<MeshRenderer> lines, water, other;
  Build([&](Object& root) {
    for (Ref<MeshRenderer>* renderer : {&lines, &water, &other}) {
      *renderer = root.AddChild("Glass").Add<MeshRenderer>();
      (*renderer)->material = shared;
    }
    lines->Host().Add<SimpleScannerLines>().scrollSpeedY = -0.35f;
    water->Host().Add<WaterOffset>();
  });
  Run(2s);
  const auto offset = [](const MeshRenderer& renderer) {
    return Vec2(renderer.material->Get(PropertyId::BaseMap).value_or(Vec4()));
  };
  // Two seconds at -0.35 a second give -0.7. The water keeps its own default speed, which comes to
  // 0.5 a second along x.
  EXPECT_NEAR(offset(*lines).y, -0.7f, 0.02f);
  EXPECT_NEAR(offset(*water).x, 1, 0.02f);
  EXPECT_FALSE(other->material->Get(PropertyId::BaseMap).has_value());
  EXPECT_EQ(other->material, shared);
}

TEST_F(Decorations, ARepeatingSlideMovesTwentyUnitsInASecondEveryThreeFromTheSameStart) {
  Ref<Object> target;
  Build([&](Object& root) {
    target = root.AddChild("Sign", {1, 0, 0});
    root.Add<RepeatingAnimation>().target = target;
  });
  for (int lap = 0; lap < 3; ++lap) {
    // Just short of the 2 s wait, the sign must be back at its start even after earlier laps, so
    // the 20 units do not add up.
    Run(1.95s);
    EXPECT_NEAR(target->Position().x, 1, 0.01) << lap;
    Run(0.55s);
    EXPECT_NEAR(target->Position().x, 11, 1) << lap;
    Run(0.5s);
  }
}

TEST_F(Decorations, ASlideWithAStartDelayWaitsOnlyBeforeItsFirstRun) {
  Ref<Object> target;
  Build([&](Object& root) {
    target = root.AddChild("Cloud");
    root.Add<RepeatingAnimationStartDelay>().target = target;
  });
  // The delay lasts 2 s and a run 1 s. At 2.5 s the first run is halfway, at 10, and at 3.5 s so
  // is the second. Another delay between them would leave the cloud standing still instead.
  Run(1.9s);
  EXPECT_NEAR(target->Position().x, 0, 0.01);
  Run(0.6s);
  EXPECT_NEAR(target->Position().x, 10, 1);
  Run(1s);
  EXPECT_NEAR(target->Position().x, 10, 1) << "the second run follows at once";
}

TEST_F(Decorations, AFollowerTakesTheWeaponsPoseEveryFrame) {
  Ref<Object> weapon, follower;
  Build([&](Object& root) {
    weapon = root.AddChild("Weapon");
    follower = root.AddChild("Glow");
    follower->Add<follow>().Weapon = weapon;
  });
  // The pose is changed after the build, so the follower has to pick it up within the next frame,
  // and exactly.
  weapon->SetPosition({1, 2, 3});
  weapon->SetRotation(Euler({10, 20, 30}));
  Step();
  EXPECT_EQ(follower->Position(), weapon->Position());
  EXPECT_EQ(follower->Rotation(), weapon->Rotation());
}

TEST_F(Decorations, AGlowPulsesOnceToItsFullAlphaAndStaysWhileItsColourDriftsAndItSways) {
  Ref<MeshRenderer> glow;
  Build([&](Object& root) {
    glow = root.Add<MeshRenderer>();
    auto& lerp = root.Add<MaterialLerp>();
    lerp.loopAlpha = false;
    // Without a start delay the pulse begins at once, which makes the fixed times below valid.
    lerp.initialDelayMax = 0;
    lerp.colorLerpSpeed = 2;
  });
  // Read from the renderer's property block, since this renderer has no material at all.
  const auto color = [&] { return *glow->properties.Get(PropertyId::BaseColor); };
  Step();
  EXPECT_FLOAT_EQ(color().a, 0);
  Run(2.1s);
  EXPECT_FLOAT_EQ(color().a, 0.8f);
  // A copy of the colour at full alpha, to compare with a second later: alpha must hold while red,
  // green and blue move on.
  const Vec4 later = color();
  Run(1s);
  EXPECT_FLOAT_EQ(color().a, 0.8f);
  EXPECT_NE(Vec3(color()), Vec3(later)) << "the colour drifts on";
  EXPECT_GT(glow->Host().Position().x, 1) << "it sways";
  EXPECT_FALSE(glow->material) << "the shared material is left alone";
}

TEST_F(Decorations, TheDissolveBoundsAreToldToTheRendererWhenEnabled) {
  const Ref<Object> body = Build([](Object& root) {
    root.Add<MeshRenderer>();
    auto& bounds = root.Add<SetDissolveBounds>();
    bounds.minDissolveHeight = {0, -1, 0};
    bounds.maxDissolveHeight = {0, 2, 0};
  });
  // No frame is run first: the bounds must be there as soon as the scene is built. The heights
  // arrive as four-part vectors with a last part of 0.
  const PropertyBlock& properties = body->Get<MeshRenderer>()->properties;
  EXPECT_EQ(properties.Get(PropertyId::ObjectBoundsMin), Vec4(0, -1, 0, 0));
  EXPECT_EQ(properties.Get(PropertyId::ObjectBoundsMax), Vec4(0, 2, 0, 0));
}

}  // namespace
}  // namespace game
