/*
 * Plays particle systems and a beam on simulated time and judges them by the geometry they hand
 * over for drawing. An empty result means that nothing is visible any more.
 */
#include "engine/graphics/beam.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Effects : public EngineTest {
 protected:
  // The corners come from the shared `billboards`, which the next call resets, so use one result
  // before asking for another.
  std::span<const Billboards::Corner> Drawn(const Effect& effect) {
    billboards.Reset({0, 1, -5}, {});
    effect.Draw(billboards);
    return billboards.corners();
  }

  Billboards billboards;
};

TEST_F(Effects, APooledPuffPlaysWhereItIsPutAndSwitchesItselfOff) {
  Object& puff = Build([](Object& object) {
    auto& particles = object.Add<ParticleSystem>(ParticleStyle{.burst = 5, .lifetime = 0.5f});
    particles.playOnEnable = particles.deactivateWhenDone = true;
    object.SetActive(false);
  });
  for (const float x : {10, 20}) {
    puff.SetActive(true);
    // The position is set after switching on, as a pool's user might do, and the burst must still
    // appear there. The second round also shows that nothing is left from the first.
    puff.SetPosition({x, 0, 0});
    Run(0.2s);
    const auto corners = Drawn(*puff.Get<ParticleSystem>());
    // Five particles of two triangles each, with three corners to a triangle.
    ASSERT_EQ(corners.size(), 5 * 6);
    EXPECT_NEAR(corners[0].position.x, x, 0.3f);
    Run(0.4s);
    EXPECT_FALSE(puff.IsActiveSelf());
  }
}

TEST_F(Effects, AStreamBearsAsManyAtAnyFrameRate) {
  for (const int rate : {7, 144}) {
    auto& stream =
        Build([](Object&) {}).Add<ParticleSystem>(ParticleStyle{.rate = 41, .duration = 0.5f, .lifetime = 9});
    stream.Play();
    for (int frame = 0; frame < rate; ++frame) Step(1.0f / rate);
    // 41 a second for 0.5 s is 20.5, so 20 whole particles, all still alive thanks to the long
    // lifetime. At 7 frames a second the stream ends in the middle of the fourth frame, which must
    // not bear extra ones.
    EXPECT_EQ(Drawn(stream).size(), 20 * 6) << rate;
  }
}

TEST_F(Effects, ABeamEndsAtItsTargetEvenOnceThatHasGoneAndFadesWhenTold) {
  Object& target = CreateCube();
  target.SetPosition({0, 0, 8});
  auto& ray = Build([](Object&) {}).Add<BeamRay>();
  ray.strands = {{kWhite}};
  Step();
  target.SetActive(false);
  Step();
  // The ray stops at the near face of the cube, 8 - 0.5 = 7.5, and keeps that end after the cube
  // is switched off.
  EXPECT_NEAR(ray.End().z, 7.5f, 0.05f);
  EXPECT_FALSE(Drawn(ray).empty());
  ray.PrepareToDisable();
  Run(1s);
  EXPECT_TRUE(Drawn(ray).empty());
}

}  // namespace
}  // namespace engine
