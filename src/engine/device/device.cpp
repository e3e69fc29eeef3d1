/*
 * Reaches the device through the current platform, and hands it an address only when that starts
 * with a lower-case http or https scheme.
 */
#include "engine/device/device.h"

#include "engine/base/log.h"
#include "engine/device/platform.h"

namespace engine {

Device& ThisDevice() { return *ThisPlatform().device; }

void OpenUrl(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) {
    ThisDevice().OpenInBrowser(url);
  } else {
    Log::Error("Only http and https addresses are opened, not \"{}\"", url);
  }
}

}  // namespace engine
