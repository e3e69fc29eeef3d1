#pragma once

#include <string>

namespace game {

/// How the ad and consent services know an emulator among the test devices.
inline constexpr const char* kSimulatorDeviceId = "SIMULATOR";

/// The publisher's web addresses and identifiers, from assets/config/publisher.json.
struct PublisherSettings {
  std::string privacyPolicyUrl = "https://example.org/plainsight/privacy";
  /// Ends with a slash; the path of an app's page follows it.
  std::string storeUrl = "https://example.org/";
  /// The device that gets test ads from the second network, and the one that may debug consent.
  std::string adTestDeviceId;
  std::string consentTestDeviceId;
};

/// This run's. The content fills them in before the first scene.
PublisherSettings& Publisher();

}  // namespace game
