#pragma once

#include "services/firebase.h"

namespace game {

using services::ConfigValue;
using services::ConfigValues;

struct RCKeys {
  /// Whether the second network loads and shows its app-open ad.
  static constexpr std::string_view ShowAppOpen = "ShowAppOpen";
  /// Seconds of game time between two interstitials, at least.
  static constexpr std::string_view AdFrequencyTime = "AdFrequencyTime";
};

enum class ConfigValueType { Bool, Int, Float, String };

/// One tunable and its default.
struct RemoteConfigValue {
  std::string Key;
  ConfigValueType Type = ConfigValueType::Bool;
  bool DefaultBool = false;
  std::int64_t DefaultInt = 0;
  double DefaultFloat = 0;
  std::string DefaultString = {};

  /// The default that matches `Type`.
  ConfigValue GetDefaultValueAsObject() const;
};

/// The tunables that the game knows. Whatever else the server sends is never read.
struct RemoteConfiguration {
  std::vector<RemoteConfigValue> Values;

  ConfigValues Defaults() const;
  /// Overwrites what the server has supplied. A value that is not of its type gets an error in the log.
  void ApplyRemoteValues(ConfigValues& live) const;
  void LogTable(const ConfigValues& live) const;
};

/// Null, with a warning in the log, when `key` has no entry.
const ConfigValue* FindLiveValue(const ConfigValues& live, std::string_view key);

/// Logs that the entry of `key` is of no use to the getter that asked for it.
void ReportWrongType(std::string_view key);

std::string TextOf(const ConfigValue& value);
std::string TextOf(std::chrono::system_clock::time_point time);

}  // namespace game
