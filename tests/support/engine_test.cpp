/*
 * Drives an application by hand: a test launches it, builds objects and steps frames, and the
 * destructor ends it before collecting the errors left in the log.
 */
#include "support/engine_test.h"

#include "engine/device/input.h"
#include "engine/scene/prefab.h"

using namespace engine;

EngineTest::~EngineTest() {
  app.reset();
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void EngineTest::Launch(AppSetup setup) {
  app.reset();
  app.emplace(platform, std::move(setup));
}

Object& EngineTest::Build(const std::function<void(Object&)>& build) {
  return Instantiate(Prefab("Test", build));
}

void EngineTest::Run(std::chrono::duration<double> duration) {
  // Rounded, not cut, so that 1 s makes 60 steps even if the division falls just short.
  for (long frames = std::lround(duration.count() / kFrame); frames > 0; --frames) Step();
}

void EngineTest::TapAt(Vec2 position) {
  InputFeed::Press(0, position);
  InputFeed::Release(0);
  Step();
  Step();
}
