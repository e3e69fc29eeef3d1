#pragma once

#include "engine/audio/rumble.h"
#include "engine/device/device.h"

namespace desktop {

/// The computer that the game runs on.
class DesktopDevice final : public engine::Device {
 public:
  /// `rumble` may be null.
  explicit DesktopDevice(engine::Rumble* rumble) : rumble(rumble) {}

  engine::PlatformKind Kind() const override { return engine::PlatformKind::Desktop; }
  /// Whether any network interface but the loopback is connected. Looks once a second, and sends nothing.
  engine::Reachability InternetReachability() override;
  std::string ApplicationId() const override { return "org.example.plainsight"; }
  std::chrono::system_clock::time_point WallClock() const override {
    return std::chrono::system_clock::now();
  }
  engine::AndroidBridge* Android() override { return nullptr; }

  void Vibrate() override;
  void SetTargetFrameRate(int framesPerSecond) override;
  void KeepScreenAwake() override;
  void Quit() override { quit = true; }
  void OpenInBrowser(const std::string& url) override;

  int targetFrameRate() const { return frameRate; }
  bool quitWanted() const { return quit; }

 private:
  engine::Rumble* rumble;
  int frameRate = 60;
  bool quit = false;
  bool isConnected = false;
  std::chrono::steady_clock::time_point nextConnectionCheck;
};

/// The user's folder for the game's files, made if need be and ending in a slash. Empty, with an error in
/// the log, when there can be none.
std::string SaveFolder();

}  // namespace desktop
