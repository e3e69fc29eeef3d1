#pragma once

#include <chrono>
#include <optional>

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/device/preference_store.h"
#include "support/fake_device.h"
#include "support/log_recorder.h"

using namespace std::chrono_literals;

/// An application with an empty scene and no window, stepped at 60 frames a second. The test fails on any
/// logged error that it does not claim with `log.TakeErrors()`.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest() { Launch(); }
  ~EngineTest() override;

  /// Ends the running application and starts another on the same saved state.
  void Launch(engine::AppSetup setup = {});

  /// Builds and wires a new object of the scene, then brings it alive.
  engine::Object& Build(const std::function<void(engine::Object&)>& build);

  void Step(float seconds = kFrame) { app->Step(seconds); }
  void Run(std::chrono::duration<double> duration);
  /// Presses for one frame and releases in the next.
  void TapAt(engine::Vec2 position);

  LogRecorder log;
  FakeDevice device;
  engine::PreferenceStore prefs;
  engine::Platform platform{.device = &device, .preferences = &prefs};
  std::optional<engine::Application> app;
};
