/*
 * Small scanner decorations are run for set times and their visible result is sampled: which LED
 * is green, how far the head has swept, where a sliding sign stands. Sampling falls between
 * changes or at the middle of a slide, so a frame more or less does not matter.
 */
#include "game/gameplay/visuals/scanner_decorations.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/gameplay/visuals/movers.h"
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
      // The lit LED is recognised by having no red.
      if (color.r == 0) lit.push_back(i);
    }
    return lit;
  };
  // The samples fall at 0.1, 1.1, 2.1, 3.1 and 4.1 s, a tenth after each change; the fifth is back
  // at the first LED.
  const std::pair<std::chrono::duration<double>, int> moments[] = {
      {0.1s, 0}, {1s, 1}, {1s, 2}, {1s, 3}, {1s, 0}};
  for (const auto& [wait, lit] : moments) {
    Run(wait);
    EXPECT_THAT(green(), testing::ElementsAre(lit));
  }
}

TEST_F(Decorations, WithoutLedsTheLightLogsOneErrorAndDoesNothing) {
  Build([](Object& root) { root.Add<ScannerColorChanged>(); });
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
    // A product below zero means movement against the current heading, so the previous position
    // was the turning point. Standing still gives zero and is no turn.
    if ((x - last) * heading < 0) {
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

TEST_F(Decorations, ARepeatingSlideMovesTwentyUnitsInASecondEveryThreeFromTheSameStart) {
  Ref<Object> target;
  Build([&](Object& root) {
    target = root.AddChild("Sign", {1, 0, 0});
    root.Add<RepeatingAnimation>().target = target;
  });
  // A lap is 2 s of waiting and 1 s of sliding. At 2.5 s the sign is halfway, at 1 + 10 = 11, and
  // the parts add up to 3 s, so each lap starts in step.
  for (int lap = 0; lap < 3; ++lap) {
    Run(1.95s);
    EXPECT_NEAR(target->Position().x, 1, 0.01) << lap;
    Run(0.55s);
    EXPECT_NEAR(target->Position().x, 11, 1) << lap;
    Run(0.5s);
  }
}

}  // namespace
}  // namespace game
