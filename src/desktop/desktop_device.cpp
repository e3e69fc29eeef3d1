#include "desktop/desktop_device.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace desktop {
namespace {

constexpr float kBuzzSeconds = 0.3f;

}  // namespace

void DesktopDevice::Vibrate() {
  if (rumble) rumble->Buzz(1, kBuzzSeconds);
}

void DesktopDevice::SetTargetFrameRate(int framesPerSecond) {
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
  std::string folder = path;
  SDL_free(path);
  return folder;
}

}  // namespace desktop
