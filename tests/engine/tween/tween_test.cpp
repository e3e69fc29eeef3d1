/*
 * Checks the tween engine by stepping time in known amounts and comparing the object's position,
 * scale or rotation with values worked out by hand. The fixture supplies one object, a maker for
 * tweens and a completion counter. Tweens are configured by chained calls right after they are
 * made, before a frame runs, and Step or Run then drives them. Several tests step far past an end
 * on purpose, since long frames must not skip callbacks or let a tween overshoot.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  float X() const { return thing.LocalPosition().x; }
  // Linear easing keeps the expected values plain fractions: a quarter second of a half-second
  // slide is half the way.
  Tween SlideTo(float x, float duration) const {
    return tweens.LocalMove(thing, Axis::X, x, duration).With(Ease::Linear);
  }

  Object& thing = Scenes::Root().AddChild("Thing");
  // The owner sits on the root and not on the moved object, so a tween that ends with its target
  // does so because of the target, not its owner.
  TweenMaker tweens = Scenes::Root().Add<Probe>().Tweens();
  int calls = 0;
  std::function<void()> count = [this] { ++calls; };
};

TEST_F(TweenTest, TakesItsStartValueWhenItBeginsAndWritesOnlyItsAxis) {
  tweens.LocalMove(thing, Axis::X, 20, 0.5f).Delay(0.25f);
  thing.SetLocalPosition({10, 0, 0});
  Step(0.25f);
  thing.SetLocalPosition({10, 7, 0});
  Step(0.25f);
  // Half the duration has passed and the default easing is at 0.75, so x is 10 + 10 * 0.75. A
  // start value taken at creation would have been 0 and given 15. The y of 7, set midway,
  // survives.
  EXPECT_EQ(thing.LocalPosition(), Vec3(17.5f, 7, 0));
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndOnlyTheFirstIsDelayed) {
  thing.SetLocalPosition({1, 0, 0});
  const Tween restarting = SlideTo(4, 0.5f).Relative().Delay(0.25f).Loops(Tween::kForever);
  // Relative makes the goal 1 + 4 = 5. The first step uses up the delay, the second reaches 3, the
  // third ends the loop and wraps to 1 with no new delay.
  for (const float expected : {1, 3, 1, 3}) {
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(), expected);
  }
  restarting.Kill();
  SlideTo(7, 0.5f).Loops(2, LoopType::Yoyo).OnComplete(count);
  // From 3 to 7 and back takes four steps. The fifth shows that the finished tween neither moves
  // the object nor completes again.
  for (const float expected : {5, 7, 5, 3, 3}) {
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(), expected);
  }
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ALongFrameSkipsNoStepOfASequence) {
  std::vector<float> seen;
  const auto look = [&] { seen.push_back(X()); };
  tweens.NewSequence()
      .Append(SlideTo(1, 0.05f))
      .AppendCallback(look)
      .Append(SlideTo(2, 0.05f))
      .Join(tweens.Scale(thing, kZero, 0.1f))
      .AppendCallback(look)
      .Loops(2);
  // One pass lasts 0.05 + 0.1 = 0.15 s because the joined scale outlasts the slide. The callbacks
  // fall at 0.05, 0.15, 0.20 and 0.30 s, so the first 0.24 s pass three of them.
  Step(0.24f);
  EXPECT_THAT(seen, testing::ElementsAre(1, 2, 1));
  Step(0.24f);
  EXPECT_THAT(seen, testing::ElementsAre(1, 2, 1, 2));
}

TEST_F(TweenTest, ATweenKilledInsideAnothersCompletionNeverCompletes) {
  // Declared first so that the slide's callback can refer to it. Both tweens end within the same
  // step, and the unchanged scale shows that the victim wrote nothing in it.
  Tween victim;
  SlideTo(1, 0.1f).OnComplete([&] { victim.Kill(); });
  victim = tweens.Scale(thing, kZero, 0.1f).OnComplete(count);
  Step(0.2f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(thing.LocalScale(), kOne);
}

TEST_F(TweenTest, CompletingAnEndlessSequenceReturns) {
  const Tween hops = tweens.NewSequence()
                         .Append(tweens.LocalMove(thing, Axis::Y, 1, 0.1f))
                         .Append(tweens.LocalMove(thing, Axis::Y, 0, 0.1f))
                         .Loops(Tween::kForever);
  const Tween walk = tweens.NewSequence().Append(SlideTo(5, 1)).Append(hops).OnComplete(count);
  // One second of walking leaves 9.05 s of hops, which is 45 passes of 0.2 s and 0.05 s into the
  // next rise, so y is above 0.
  Run(10.05s);
  EXPECT_GT(thing.LocalPosition().y, 0);
  EXPECT_EQ(calls, 0);
  // An endless child has no end to jump to, so completion settles for the end of a pass, where y
  // is 0.
  walk.Complete();
  EXPECT_EQ(thing.LocalPosition(), Vec3(5, 0, 0));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(walk.IsActive());
}

TEST_F(TweenTest, EndsWithItsTargetOrWhenKilledByIt) {
  Object& other = Scenes::Root().AddChild("Other");
  tweens.Move(other, kOne, 0.5f).OnComplete(count);
  // A plain value tween writes to no object, so Target is what lets KillTweensOf find it.
  tweens.Value(0, 1, 0.5f, [](float) {}).Target(thing).OnComplete(count);
  Destroy(other);
  KillTweensOf(thing);
  Run(1s);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, APausedTweenWaitsAndRestartsFromItsFirstStartValue) {
  // KeepAlive leaves the tween usable after it completes, so that it can be restarted a second
  // time. A start value read anew then would be 4, and x would not be 2 at half time.
  const Tween slide = SlideTo(4, 0.5f).Paused().KeepAlive().Unscaled();
  Time::SetScale(0);
  Run(1s);
  EXPECT_EQ(X(), 0);
  slide.Restart();
  Run(1s);
  EXPECT_EQ(X(), 4);
  slide.Restart();
  Step(0.25f);
  EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(TweenTest, PunchesAndShakesLeaveTheObjectAsItWas) {
  tweens.PunchScale(thing, kOne * 0.4f, 0.3f);
  tweens.PunchRotation(thing, {0, 0, 15}, 0.3f);
  tweens.ShakePosition(thing, {10, 10, 0}, 0.3f, 20, 90);
  Run(0.05s);
  EXPECT_GT(thing.LocalScale().x, 1.2f);
  EXPECT_GT(AngleBetween(thing.Rotation(), {}), 5);
  EXPECT_NE(thing.Position(), kZero);
  Run(0.3s);
  // The comparison is exact, so the effects have to put back the resting values and not just come
  // close.
  EXPECT_EQ(thing.Matrix(), Mat4());
}

TEST_F(TweenTest, APathPassesThroughItsPointsAndAFullTurnIsMade) {
  tweens.Path(thing, {kZero, {2, 3, 0}, {4, 0, 0}}, 1).With(Ease::Linear);
  tweens.LocalRotateBy(thing, {0, 360, 0}, 1).With(Ease::Linear);
  Run(0.5s);
  EXPECT_LT(Distance(thing.Position(), {2, 3, 0}), 0.01f);
  // Halfway through a full turn the object faces backwards. A turn that took the shortest way to
  // 360 degrees would not move at all.
  EXPECT_NEAR(thing.Forward().z, -1, 0.001f);
}

TEST_F(TweenTest, ACounterWritesThousandsSeparators) {
  Label& label = thing.Add<Label>();
  // The largest 32-bit int has no exact float, which would show as 2,147,483,648. The negative
  // number has six digits, so a separator must not follow its sign.
  for (const auto& [value, text] :
       {std::pair(999, "999"), {2147483647, "2,147,483,647"}, {-100000, "-100,000"}}) {
    tweens.Counter(label, 0, value, 1).Complete();
    EXPECT_EQ(label.text, text);
  }
}

}  // namespace
}  // namespace engine
