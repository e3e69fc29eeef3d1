#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };
enum class PlatformKind { Desktop, Android };

/// Calls into Android's own classes. Any of them may throw.
class AndroidBridge {
 public:
  /// Released when it is destroyed.
  class JavaObject {
   public:
    virtual ~JavaObject() = default;
    virtual void Call(std::string_view method, const JavaObject& argument) = 0;
  };

  virtual ~AndroidBridge() = default;
  /// A static field of the class that hosts the game.
  virtual std::unique_ptr<JavaObject> PlayerField(std::string_view field) = 0;
  virtual std::unique_ptr<JavaObject> NewObject(std::string_view className, std::string_view argument) = 0;
};

/// The machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual PlatformKind Kind() const = 0;
  /// Cheap enough to ask every frame.
  virtual Reachability InternetReachability() = 0;
  virtual std::string ApplicationId() const = 0;
  virtual std::chrono::system_clock::time_point WallClock() const = 0;
  /// Null unless `Kind` is Android.
  virtual AndroidBridge* Android() = 0;

  /// The plain buzz, not a haptic clip.
  virtual void Vibrate() = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void KeepScreenAwake() = 0;
  virtual void Quit() = 0;
  /// Use `OpenUrl`, which checks the address first.
  virtual void OpenInBrowser(const std::string& url) = 0;
};

/// The running application's.
Device& ThisDevice();

/// Opens an http or https address in the browser; any other gets an error in the log.
void OpenUrl(const std::string& url);

}  // namespace engine
