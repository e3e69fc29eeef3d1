/*
 * Fills the live values with the asset's defaults, then moves through a chain of callbacks:
 * defaults set, fetch, check of the status, activation, overwrite with the remote values. A failed
 * fetch logs an error and ends the chain, so the getters go on reading the defaults.
 */
#include "game/monetization/remoteconfig/remote_config_service.h"

#include "game/monetization/settings_assets.h"

namespace game {

using engine::Log;

// Stored types come first; text is then parsed, as a number before a flag. A stored `true` gives
// 1, and the caller's cast to bool turns 0.5 into true.
long double BaseRemoteConfigService::NumberOf(std::string_view key, const ConfigValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  if (const auto* real = std::get_if<double>(&value)) return *real;

  const services::RemoteValue text{.text = TextOf(value)};
  if (const auto real = text.AsDouble()) return *real;
  if (const auto flag = text.AsBool()) return *flag;
  ReportWrongType(key);
  return 0;
}

void FirebaseRemoteConfigService::Initialize() {
  _configSettings = LoadSettings<RemoteConfiguration>(MonetizationConfigurationsPath::Remote);
  Log::Info("Enabling firebase RemoteConfig");
  Log::Info("InitializeDefaultValues firebase RemoteConfig");
  for (const RemoteConfigValue& value : _configSettings.Values) {
    Log::Info("value firebase RemoteConfig");
    _runtimeValues[value.Key] = value.GetDefaultValueAsObject();
  }
  services::RemoteConfig().SetDefaults(_configSettings.Defaults(),
                                       {this, &FirebaseRemoteConfigService::Fetch});
}

void FirebaseRemoteConfigService::Fetch() {
  Log::Info("RemoteConfig Fetching remote data...");
  // The zero age asks Firebase for fresh values instead of ones cached by an earlier fetch.
  services::RemoteConfig().Fetch(std::chrono::seconds::zero(),
                                 {this, &FirebaseRemoteConfigService::OnFetched});
}

void FirebaseRemoteConfigService::OnFetched(services::TaskState state) {
  if (state == services::TaskState::Unfinished) return Log::Error("RemoteConfig Retrieval hasn't finished.");

  const services::FetchStatus status = services::RemoteConfig().LastFetch().status;
  if (status != services::FetchStatus::Success) {
    return Log::Error("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : {}",
                      NameOf(status));
  }
  Log::Info("RemoteConfig 23");
  services::RemoteConfig().Activate({this, &FirebaseRemoteConfigService::OnActivated});
}

void FirebaseRemoteConfigService::OnActivated() {
  Log::Info("RemoteConfig data loaded and ready for use. Last fetch time {}.",
            TextOf(services::RemoteConfig().LastFetch().fetchTime));
  // The manager's `IsInitialized` turns true in here, while a getter called by a listener still
  // reads the old value.
  InvokeOnFetchComplete();
  _configSettings.ApplyRemoteValues(_runtimeValues);
  _configSettings.LogTable(_runtimeValues);
}

}  // namespace game
