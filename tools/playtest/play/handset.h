#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/application.h"
#include "engine/base/math.h"
#include "engine/device/preference_store.h"
#include "services/local/local_settings.h"

namespace playtest {

using namespace engine;
using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

/// The game would not let the player do what was asked.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the game has asked of the machine.
struct DeviceRequests {
  int vibrations = 0;
  bool quit = false;  ///< Since the last launch.
  std::vector<std::string> openedUrls;
};

/// A machine with the shipped game and the local services freshly installed: a save folder, a touch screen,
/// and a clock that runs only when it is stepped. One exists at a time.
class Handset {
 public:
  std::uint64_t seed = 1;
  float framesPerSecond = 60;
  // Optional, and read at each launch.
  Display* display = nullptr;
  AudioOutput* audio = nullptr;
  Rumble* rumble = nullptr;
  /// Called after every frame.
  std::function<void()> afterFrame;

  /// With no folder, a fresh one that goes with the handset.
  explicit Handset(const std::string& saveFolder = "");
  ~Handset();

  /// Quits first if the game is running, so only what reached the disk carries over. No frame is run.
  void Launch();
  void Quit();
  bool IsRunning() const { return app.has_value(); }
  void SetMinimised(bool minimised) { Application::SetPaused(PauseReason::Minimised, minimised); }

  /// What is written here before a launch is the save that the game finds.
  PreferenceStore& Save() { return *save; }
  const std::string& SaveFolder() const;
  services::LocalSettings& Services();
  const DeviceRequests& Requests() const;

  void Step(float seconds);
  void Step() { Step(1 / framesPerSecond); }
  void Run(Duration duration);
  /// False when `condition` has not come true within `limit`.
  bool RunUntil(const std::function<bool()>& condition, Duration limit);
  /// Over all launches.
  std::uint64_t Frames() const { return frames; }
  Duration Elapsed() const { return elapsed; }

  // The first finger, in screen units. Each of these three runs one frame.
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  void TapAt(Vec2 point);
  /// Moves the held finger there at an even pace.
  void DragTo(Vec2 point, Duration duration);

 private:
  struct Machine;

  std::unique_ptr<Machine> machine;
  std::optional<PreferenceStore> save;
  std::optional<Application> app;
  std::uint64_t frames = 0;
  Duration elapsed{};
};

}  // namespace playtest
