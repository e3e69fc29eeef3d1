/*
 * Builds the settings in layers: the shipped file over the built-in values gives the defaults, and
 * the override file over the defaults gives the current settings. Each layer is parsed into a copy
 * of the one below, so a file that fails to parse leaves that lower layer whole. Refresh has to be
 * called again and again for edits to be noticed.
 */
#include "services/local/local_settings.h"

#include <filesystem>

#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/base/log.h"

namespace services {
namespace {

using engine::Data;

constexpr const char* kFileName = "local_services.json";

// A missing field leaves `choice` as it was, which is what lets one file lie on top of another.
template <class Choice>
void ReadChoice(const Data& data, std::string_view field, Choice& choice,
                std::initializer_list<std::pair<std::string_view, Choice>> choices) {
  if (const Data* found = data.Find(field)) choice = found->OneOf(choices);
}

void ReadAds(const Data& data, std::string_view field, LocalSettings::Ads& ads) {
  using enum LocalSettings::Ads;
  ReadChoice(data, field, ads, {{"work", Work}, {"noFill", NoFill}, {"failToShow", FailToShow}});
}

std::string ReadPurposes(const Data& data) {
  std::string purposes = data.As<std::string>();
  // "1101" passes and "11x" is refused; an empty text passes as well, having no wrong character.
  if (purposes.find_first_not_of("01") != std::string::npos) data.Fail("must hold only '0' and '1'");
  return purposes;
}

std::string ServerText(const Data& value) {
  if (value.IsBool()) return value.As<bool>() ? "true" : "false";
  return value.IsNumber() ? fmt::format("{}", value.As<double>()) : value.As<std::string>();
}

/// Whatever `data` leaves out stays as it is in `settings`.
LocalSettings Read(const Data& data, LocalSettings settings) {
  using S = LocalSettings;
  ReadChoice(
      data, "network", settings.network,
      {{"online", S::Network::Online}, {"offline", S::Network::Offline}, {"machine", S::Network::Machine}});
  ReadChoice(data, "consent", settings.consent,
             {{"required", S::Consent::Required},
              {"notRequired", S::Consent::NotRequired},
              {"updateFails", S::Consent::UpdateFails},
              {"formFailsToLoad", S::Consent::FormFailsToLoad},
              {"formFailsToShow", S::Consent::FormFailsToShow}});
  ReadAds(data, "mediationAds", settings.mediationAds);
  ReadAds(data, "adMobAds", settings.adMobAds);
  ReadChoice(data, "firebase", settings.firebase,
             {{"works", S::Firebase::Works},
              {"unavailable", S::Firebase::Unavailable},
              {"fetchFails", S::Firebase::FetchFails},
              {"fetchThrottled", S::Firebase::FetchThrottled}});
  ReadChoice(data, "review", settings.review,
             {{"works", S::Review::Works},
              {"requestFails", S::Review::RequestFails},
              {"launchFails", S::Review::LaunchFails}});
  if (const Data* purposes = data.Find("acceptedPurposes"))
    settings.acceptedPurposes = ReadPurposes(*purposes);
  if (const Data* values = data.Find("remoteValues")) {
    // Merges by key: with a=1 and b=2 below, a file that gives b=3 leads to a=1 and b=3.
    for (const Data& value : values->Fields())
      settings.remoteValues[std::string(value.Key())] = ServerText(value);
  }
  return settings;
}

LocalSettings ReadOver(const LocalSettings& base, std::string_view text, std::string_view fileName) {
  try {
    // Read works on its own copy of `base`, so an error halfway through cannot leave a mixture
    // behind.
    return Data::ReadText(text, fileName, [&](const Data& data) { return Read(data, base); });
  } catch (const engine::AssetError& error) {
    engine::Log::Error("{}; using the defaults", error.what());
    return base;
  }
}

/// Empty when there is no file to read.
std::string TextOfFile(const std::filesystem::path& path) {
  std::error_code ignored;
  // With the error code, a missing file or an empty path gives false instead of an exception.
  if (!std::filesystem::is_regular_file(path, ignored)) return {};
  try {
    return engine::ReadFile(path);
  } catch (const engine::AssetError&) {
    return {};  // An editor is just replacing it.
  }
}

}  // namespace

LocalSettingsFile::LocalSettingsFile(const std::string& saveFolder) {
  const std::string asset = std::string("config/") + kFileName;
  // The defaults must be ready before Refresh, which lays the override on them.
  settings = defaults = ReadOver({}, TextOfFile(engine::AssetPath(asset)), asset);
  // Without a save folder the path stays empty, the time stamp cannot be read, and Refresh returns
  // early.
  if (!saveFolder.empty()) overridePath = std::filesystem::path(saveFolder) / kFileName;
  Refresh();
}

void LocalSettingsFile::Refresh() {
  // Asked once a second, so it reads the file only when it has been written since.
  std::error_code absent;
  const auto written = std::filesystem::last_write_time(overridePath, absent);
  // A missing file matters only if an override was in force. After a deletion the code goes on,
  // reads an empty text, finds it different from the old one and restores the defaults.
  if (absent ? overrideText.empty() : written == overrideWritten) return;
  overrideWritten = written;
  std::string text = TextOfFile(overridePath);
  // Saving the file with the same text changes nothing, so settings altered while running survive
  // it.
  if (text == overrideText) return;
  // Stored before parsing, so a bad text is not parsed and logged again until it changes.
  overrideText = std::move(text);
  // Starts from the defaults rather than the current settings, so a field removed from the
  // override loses its effect.
  settings = overrideText.empty() ? defaults : ReadOver(defaults, overrideText, overridePath.string());
}

}  // namespace services
