#pragma once

#include "engine/base/log.h"
#include "engine/scene/resources.h"

namespace game {

/// The resource paths of the monetization settings. The game loads `Adjust`, `Remote` and `AppMetrica`.
struct MonetizationConfigurationsPath {
  static constexpr const char* SDK = "Configurations/SDKConfiguration";
  static constexpr const char* Adjust = "Configurations/AdjustToken";
  static constexpr const char* AdUnits = "Configurations/AdUnitsSettings";
  static constexpr const char* Consent = "Configurations/ConsentDebugging";
  static constexpr const char* Internet = "Configurations/InternetPopupSettings";
  static constexpr const char* Privacy = "Configurations/PrivacyPolicyPanel";
  static constexpr const char* Remote = "Configurations/RemoteConfig";
  static constexpr const char* AppMetrica = "Configurations/AppMetricaSettings";
};

/// What `load` returns; a missing or broken asset gets an error in the log and gives the defaults.
template <class Load>
auto LoadOrDefault(Load load) {
  try {
    return load();
  } catch (const engine::AssetError& error) {
    engine::Log::Error("{}; using the defaults", error.what());
    return decltype(load()){};
  }
}

template <class Settings>
Settings LoadSettings(std::string_view path) {
  return LoadOrDefault([path] { return engine::Resources<Settings>::Load(path); });
}

}  // namespace game
