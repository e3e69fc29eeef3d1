#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/callback.h"
#include "services/services.h"

namespace services {

enum class DependencyStatus { Available, Unavailable };

constexpr std::string_view NameOf(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

class FirebaseApp {
 public:
  virtual ~FirebaseApp() = default;
  virtual void CheckAndFixDependencies(engine::Callback<DependencyStatus> onComplete) = 0;
};

struct FirebaseParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

class FirebaseAnalytics {
 public:
  virtual ~FirebaseAnalytics() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) = 0;
};

/// One tunable; the first alternative stands for no value.
using ConfigValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

/// A value as the service holds it: text, which the reader takes as the type that it expects.
struct RemoteValue {
  enum class Source { None, Default, Remote };

  Source source = Source::None;
  std::string text;

  // Empty when the text is not of that type.
  std::optional<bool> AsBool() const;
  std::optional<std::int64_t> AsInteger() const;
  std::optional<double> AsDouble() const;
};

/// How the request itself ended; `FetchInfo` says what came of it.
enum class TaskState { Unfinished, Cancelled, Faulted, Succeeded };

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Throttled, Error };

constexpr std::string_view NameOf(FetchStatus status) {
  constexpr std::string_view kNames[] = {"Success", "Failure", "Pending"};
  return kNames[static_cast<int>(status)];
}

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  FetchFailure failure = FetchFailure::None;
  std::chrono::system_clock::time_point fetchTime = {};
  std::chrono::system_clock::time_point throttledUntil = {};
};

class FirebaseRemoteConfig {
 public:
  virtual ~FirebaseRemoteConfig() = default;
  virtual void SetDefaults(const ConfigValues& defaults, engine::Callback<> onComplete) = 0;
  /// Asks the server unless the last answer is younger than `cacheAge`.
  virtual void Fetch(std::chrono::seconds cacheAge, engine::Callback<TaskState> onComplete) = 0;
  /// Makes the fetched values the ones that `Value` gives.
  virtual void Activate(engine::Callback<> onComplete) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual RemoteValue Value(std::string_view key) const = 0;
};

}  // namespace services
