/*
 * Runs the game in this process on a simulated device, one frame at a time. Launch builds the
 * application from the save store, the device and the services, and Step is the single place where
 * frames, elapsed time and the wall clock advance. Run, RunUntil and the finger methods all come
 * down to Step, so it must not be called before Launch. The machine outlives the launches, while
 * the application and the save store are made anew.
 */
#include "handset.h"

#include <cstdlib>
#include <filesystem>

#include "content/app_setup.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "services/local/local_services.h"

namespace playtest {
namespace {

constexpr std::chrono::sys_days kInstallDate = std::chrono::January / 1 / 2025;

struct ScratchFolder {
  ScratchFolder() {
    // mkdtemp writes the real name over the six X's, which must be the end of the path. The slash
    // can therefore be added only afterwards.
    if (!mkdtemp(path.data())) throw PlayError("cannot make a save folder like " + path);
    path += '/';
  }

  ~ScratchFolder() {
    std::error_code ignored;
    // The form with an error code does not throw when removal fails, as suits a destructor.
    std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "plainsight-XXXXXX";
};

/// Its wall clock goes with the frames, so that a run can be repeated.
struct SteppedDevice final : Device {
  PlatformKind Kind() const override { return PlatformKind::Desktop; }
  Reachability InternetReachability() override { return Reachability::LocalNetwork; }
  std::string ApplicationId() const override { return "org.example.plainsight"; }
  std::chrono::system_clock::time_point WallClock() const override { return now; }
  AndroidBridge* Android() override { return nullptr; }
  void Vibrate() override { ++requests.vibrations; }
  void SetTargetFrameRate(int) override {}
  void KeepScreenAwake() override {}
  void Quit() override { requests.quit = true; }
  void OpenInBrowser(const std::string& url) override { requests.openedUrls.push_back(url); }

  std::chrono::system_clock::time_point now = kInstallDate;
  DeviceRequests requests;
};

}  // namespace

struct Handset::Machine {
  explicit Machine(const std::string& saveFolder)
      : folder(saveFolder.empty() ? scratch.emplace().path : saveFolder + '/') {}

  std::string SavePath() const { return folder + "save.db"; }

  // The order of these members matters. `folder` may be initialised by filling `scratch`, and
  // `services` takes both `folder` and `device`, so each has to be constructed before its user.
  std::optional<ScratchFolder> scratch;
  std::string folder;
  SteppedDevice device;
  services::LocalServices services{folder, device};
};

Handset::Handset(const std::string& saveFolder)
    : machine(std::make_unique<Machine>(saveFolder)), save(machine->SavePath()) {}

Handset::~Handset() = default;

void Handset::Launch() {
  Quit();
  // Vibrations and opened addresses are kept and add up over launches.
  machine->device.requests.quit = false;
  const Platform platform{.device = &machine->services.Device(),
                          .preferences = &*save,
                          .display = display,
                          .audio = audio,
                          .rumble = rumble};
  app.emplace(platform, machine->services.Serving(content::MakeAppSetup(seed)));
}

void Handset::Quit() {
  // The application holds a pointer to the store, so it has to go before the store is replaced.
  app.reset();
  save.emplace(machine->SavePath());
}

const std::string& Handset::SaveFolder() const { return machine->folder; }

services::LocalSettings& Handset::Services() { return machine->services.Settings(); }

const DeviceRequests& Handset::Requests() const { return machine->device.requests; }

void Handset::Step(float seconds) {
  // Thrown before anything is counted, so a failed call leaves the clock and the frame count
  // alone.
  if (!app) throw PlayError("the game has not been launched");
  ++frames;
  elapsed += Duration(seconds);
  // Set before the game's frame, which thus sees the new time. It is computed from the whole sum,
  // because 1/60 s cut to 16666 microseconds and added up would lose 40 of them a second.
  machine->device.now = kInstallDate + std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
  app->Step(seconds);
  if (afterFrame) afterFrame();
}

void Handset::Run(Duration duration) {
  // Rounds to whole frames: 0.15 s at 60 a second is 9, and less than half a frame runs none.
  for (long left = std::lround(duration.count() * framesPerSecond); left > 0; --left) Step();
}

bool Handset::RunUntil(const std::function<bool()>& condition, Duration limit) {
  // The limit is in game time, not real time. The condition is tested before the deadline, so one
  // that comes true in the last frame still counts, and one that already holds costs no frame.
  const Duration deadline = elapsed + limit;
  while (!condition()) {
    if (elapsed >= deadline) return false;
    Step();
  }
  return true;
}

void Handset::Press(Vec2 point) {
  // The feed alone changes nothing for the game until a frame is run.
  InputFeed::Press(0, point);
  Step();
}

void Handset::MoveTo(Vec2 point) {
  InputFeed::Move(0, point);
  Step();
}

void Handset::Release() {
  InputFeed::Release(0);
  Step();
}

void Handset::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Handset::DragTo(Vec2 point, Duration duration) {
  const Vec2 from = Input::PointerPosition();
  // At least one step, so that a drag of no duration still arrives. At 60 frames a second 0.25 s
  // makes 15 moves, the last of them exactly at `point`, as 15 / 15 is 1.
  const float steps = std::max(std::round(static_cast<float>(duration.count()) * framesPerSecond), 1.0f);
  for (float step = 1; step <= steps; ++step) MoveTo(Lerp(from, point, step / steps));
}

}  // namespace playtest
