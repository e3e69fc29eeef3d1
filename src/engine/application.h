#pragma once

#include <functional>
#include <vector>

#include "engine/device/platform.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"

namespace engine {

struct AppSetup {
  /// The first one is loaded at launch.
  std::vector<Scene> scenes = {};
  std::function<void()> beforeFirstScene = {};
  std::uint64_t seed = 0;
};

enum class PauseReason { Minimised, FullScreenAd };

/// One run of the game, on a clock that the caller steps. One exists at a time.
class Application {
 public:
  Application(const Platform& platform, AppSetup setup);
  /// Tells the components that the application quits, destroys the world and saves.
  ~Application();
  Application(const Application&) = delete;

  /// Runs one frame of that length.
  void Step(float seconds);

  /// Raised first in every frame with its real length, also while paused: outside services deliver their
  /// completions here.
  static inline Event<float> onDeviceFrame;

  /// The application is paused while any reason holds: no time passes, and only the device's own canvases
  /// take input. The components hear of a change before the next frame's game code.
  static void SetPaused(PauseReason reason, bool paused);
  static bool IsPaused();

 private:
  void ApplyPause();
  void RunGame(float seconds);
  void Draw();
};

}  // namespace engine
