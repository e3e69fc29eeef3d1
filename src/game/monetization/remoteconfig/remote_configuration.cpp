/*
 * Turns the list of tunables into a map of live values and keeps that map typed. Defaults go in
 * first; after activation the remote texts are converted to each entry's declared type and replace
 * them one by one. The lookup and text helpers serve the getters and the log.
 */
#include "game/monetization/remoteconfig/remote_configuration.h"

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "game/monetization/bool_text.h"

namespace game {
namespace {

using engine::Log;

std::string_view NameOf(ConfigValueType type) {
  switch (type) {
    case ConfigValueType::Bool:
      return "Bool";
    case ConfigValueType::Int:
      return "Int";
    case ConfigValueType::Float:
      return "Float";
    case ConfigValueType::String:
      return "String";
  }
  return "Unknown";
}

// Gives nothing when the remote text does not convert to `type`, which the caller takes as a
// reason to keep the old value. String accepts any text.
std::optional<ConfigValue> ReadAs(ConfigValueType type, const services::RemoteValue& remote) {
  switch (type) {
    case ConfigValueType::Bool:
      return remote.AsBool();
    case ConfigValueType::Int:
      return remote.AsInteger();
    case ConfigValueType::Float:
      return remote.AsDouble();
    case ConfigValueType::String:
      return remote.text;
  }
  return std::nullopt;
}

}  // namespace

ConfigValue RemoteConfigValue::GetDefaultValueAsObject() const {
  switch (Type) {
    case ConfigValueType::Bool:
      return DefaultBool;
    case ConfigValueType::Int:
      return DefaultInt;
    case ConfigValueType::Float:
      return DefaultFloat;
    case ConfigValueType::String:
      return DefaultString;
  }
  return {};
}

ConfigValues RemoteConfiguration::Defaults() const {
  ConfigValues defaults;
  // Where two entries share a key, the later one wins.
  for (const RemoteConfigValue& value : Values) defaults[value.Key] = value.GetDefaultValueAsObject();
  return defaults;
}

void RemoteConfiguration::ApplyRemoteValues(ConfigValues& live) const {
  for (const RemoteConfigValue& value : Values) {
    const services::RemoteValue remote = services::RemoteConfig().Value(value.Key);
    // A key the server has not set is answered from another source, such as the defaults; skipping
    // it leaves the live entry as it is.
    if (remote.source != services::RemoteValue::Source::Remote) continue;
    // An Int entry that receives "fast" stays at its former number.
    if (const auto read = ReadAs(value.Type, remote)) {
      live[value.Key] = *read;
    } else {
      Log::Error("Remote config key '{}' holds \"{}\", which is no {}; keeping the default.", value.Key,
                 remote.text, NameOf(value.Type));
    }
  }
}

void RemoteConfiguration::LogTable(const ConfigValues& live) const {
  Log::Info("--- Current Game Config (Live Values) ---");
  if (Values.empty()) Log::Info("No remote config values are defined in the settings asset.");
  for (const RemoteConfigValue& value : Values) {
    if (value.Key.empty()) continue;
    const auto entry = live.find(value.Key);
    Log::Info("[{}] {} = {}", NameOf(value.Type), value.Key,
              entry == live.end() ? "" : TextOf(entry->second));
  }
  Log::Info("---------------------------");
}

// The pointer leads into `live`, so use it before the map changes.
const ConfigValue* FindLiveValue(const ConfigValues& live, std::string_view key) {
  if (const auto entry = live.find(key); entry != live.end()) return &entry->second;
  Log::Warning("Remote config key '{}' not found. Returning the default value of its type.", key);
  return nullptr;
}

void ReportWrongType(std::string_view key) {
  Log::Error("Remote config key '{}' cannot be read as that type. Returning the type's default value.", key);
}

std::string TextOf(const ConfigValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return std::string(BoolText(*flag));
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
  // The shortest text that reads back as the same number: 0.1 gives "0.1", where std::to_string
  // would give "0.100000".
  if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

std::string TextOf(std::chrono::system_clock::time_point time) {
  // Whole seconds in UTC, whatever the device's time zone: the epoch gives "1970-01-01 00:00:00
  // UTC".
  return fmt::format("{:%F %T} UTC", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace game
