/*
 * Answers the game's questions about the computer through SDL and the system's list of network
 * interfaces. Requests to quit or change the frame rate are only stored, for the main loop to read
 * on its next round.
 */
#include "desktop/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/log.h"

namespace desktop {
namespace {

constexpr float kBuzzSeconds = 0.3f;

bool HasConnectedInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // An interface may come without an address.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool hasAddress = family == AF_INET || family == AF_INET6;
    // True when the running flag is set and the loopback flag is not.
    found = hasAddress && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

engine::Reachability DesktopDevice::InternetReachability() {
  // The time starts at the clock's epoch, so the first call looks at once; later ones reuse the
  // answer until a second has passed.
  if (const auto now = std::chrono::steady_clock::now(); now >= nextConnectionCheck) {
    isConnected = HasConnectedInterface();
    nextConnectionCheck = now + std::chrono::seconds(1);
  }
  return isConnected ? engine::Reachability::LocalNetwork : engine::Reachability::NotReachable;
}

void DesktopDevice::Vibrate() {
  if (rumble) rumble->Buzz(1, kBuzzSeconds);
}

void DesktopDevice::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates leave the last one in force.
  if (framesPerSecond > 0) frameRate = framesPerSecond;
}

void DesktopDevice::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void DesktopDevice::OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

std::string SaveFolder() {
  char* path = SDL_GetPrefPath("", "plainsight");
  if (!path) {
    engine::Log::Error("Progress will not be saved: {}", SDL_GetError());
    return {};
  }
  // SDL allocated the path, so it is copied before being freed.
  std::string folder = path;
  SDL_free(path);
  return folder;
}

}  // namespace desktop
