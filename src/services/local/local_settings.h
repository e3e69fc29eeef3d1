#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace services {

/// Which road each stand-in takes; see docs/services.md.
struct LocalSettings {
  enum class Network { Online, Offline, Machine };
  enum class Consent { Required, NotRequired, UpdateFails, FormFailsToLoad, FormFailsToShow };
  enum class Ads { Work, NoFill, FailToShow };
  enum class Firebase { Works, Unavailable, FetchFails, FetchThrottled };
  enum class Review { Works, RequestFails, LaunchFails };

  Network network = Network::Online;
  Consent consent = Consent::Required;
  Ads mediationAds = Ads::Work;
  Ads adMobAds = Ads::Work;
  Firebase firebase = Firebase::Works;
  Review review = Review::Works;
  /// What Accept on the consent form stores as the purposes' answer, first purpose first; Refuse stores as
  /// many '0'.
  std::string acceptedPurposes = "11111111111";
  /// What the remote configuration's server holds.
  std::map<std::string, std::string, std::less<>> remoteValues;
};

/// assets/config/local_services.json, with whatever a file of that name in the save folder says on top.
class LocalSettingsFile {
 public:
  explicit LocalSettingsFile(const std::string& saveFolder);

  /// Reads the override again if it has changed. A bad one gets one error in the log, and the defaults.
  void Refresh();

  LocalSettings settings;

 private:
  std::filesystem::path overridePath;
  std::filesystem::file_time_type overrideWritten;
  std::string overrideText;
  LocalSettings defaults;
};

}  // namespace services
