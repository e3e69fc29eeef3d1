#pragma once

#include <cstdint>
#include <string>

#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "services/number_text.h"

namespace game {

/// One entry of the saved state. A bool, int, float, string or 64-bit integer is kept; any other type
/// writes nothing. What is not there reads as the type's default.
template <class T>
struct Preferences {
  explicit Preferences(std::string key) : Key(std::move(key)) {}

  void Set([[maybe_unused]] const T& value) const {
    if constexpr (kIs<bool> || kIs<int>) engine::Prefs().SetInt(Key, value);
    if constexpr (kIs<float>) engine::Prefs().SetFloat(Key, value);
    if constexpr (kIs<std::string>) engine::Prefs().SetString(Key, value);
    if constexpr (kIs<std::int64_t>) engine::Prefs().SetString(Key, std::to_string(value));
  }

  T Get() const {
    if constexpr (kIs<bool>) return engine::Prefs().GetInt(Key) > 0;
    if constexpr (kIs<int>) return engine::Prefs().GetInt(Key);
    if constexpr (kIs<float>) return engine::Prefs().GetFloat(Key);
    if constexpr (kIs<std::string>) return engine::Prefs().GetString(Key);
    if constexpr (kIs<std::int64_t>)
      return services::ParseNumber<T>(engine::Prefs().GetString(Key)).value_or(0);
    return T{};
  }

  std::string Key;

 private:
  template <class U>
  static constexpr bool kIs = std::is_same_v<T, U>;
};

struct MonetizationPreferences {
  static inline const Preferences<bool> PrivacyPolicy{"ZorvikPrefs_PrivacyPolicy"};
  static inline const Preferences<bool> HasUserConsent{"ZorvikPrefs_HasUserConsent"};
  static inline const Preferences<bool> PersonalizedAds{"ZorvikPrefs_PersonalizedAds"};
  static inline const Preferences<bool> ConsentEuropeanArea{"ZorvikPrefs_ConsentEuropeanArea"};
  /// Launches so far, this one included.
  static inline const Preferences<int> SessionCount{"ZorvikPrefs_SessionCount"};
};

}  // namespace game
