/*
 * Keeps the remote configuration values and refreshes them from Firebase. OnCreate fills the live
 * values with the defaults and asks for a dependency check; from there each callback starts the
 * next step: set defaults, fetch, activate, apply the values and report them to analytics. The
 * getters read the live values alone, so before an activation they see the defaults. The first
 * instance is kept across scene loads, and a later one destroys its host.
 */
#include "game/monetization/remoteconfig/firebase_manager.h"

#include "engine/scene/scenes.h"
#include "game/monetization/analytics/analytics_manager.h"

namespace game {
namespace {

using services::FetchFailure;
using services::FetchStatus;
using services::TaskState;

template <class T>
T StoredValue(const ConfigValues& live, std::string_view key) {
  const ConfigValue* value = FindLiveValue(live, key);
  // get_if gives null for a null pointer as well as for another type, so this one test covers both
  // a missing key and a wrong type. The next line reports only the latter; both end in false, zero
  // or empty text.
  if (const T* stored = std::get_if<T>(value)) return *stored;
  if (value) ReportWrongType(key);
  return T{};
}

std::string_view Describe(TaskState state) {
  if (state == TaskState::Cancelled) return "Fetch canceled.";
  if (state == TaskState::Faulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

EventParameters ToParameters(const ConfigValues& values) {
  EventParameters parameters;
  for (const auto& entry : values) {
    std::visit(
        [&]<class T>(const T& value) {
          // An entry without a value is left out, since EventParameter has no kind for it.
          if constexpr (!std::is_same_v<T, std::monostate>) parameters.push_back({entry.first, value});
        },
        entry.second);
  }
  return parameters;
}

}  // namespace

bool FirebaseManager::GetBool(std::string_view key) const { return StoredValue<bool>(_runtimeValues, key); }

int FirebaseManager::GetInt(std::string_view key) const {
  // Whole numbers are stored with 64 bits, so a value read through here must fit an int.
  return static_cast<int>(StoredValue<std::int64_t>(_runtimeValues, key));
}

float FirebaseManager::GetFloat(std::string_view key) const {
  return static_cast<float>(StoredValue<double>(_runtimeValues, key));
}

std::string FirebaseManager::GetString(std::string_view key) const {
  return StoredValue<std::string>(_runtimeValues, key);
}

RoutineHandle FirebaseManager::FetchDataAsync() { return StartTask(this, Fetch()); }

void FirebaseManager::LogCurrentConfig() const {
  // Without an assigned configuration an empty one does the logging, so the call is still valid.
  configuration.value_or(RemoteConfiguration()).LogTable(_runtimeValues);
}

void FirebaseManager::OnCreate() {
  // A second instance leaves here, before it can replace Instance or start a fetch of its own.
  if (Instance) return Destroy(Host());
  Instance = this;
  Scenes::KeepAcrossLoads(Host());

  if (!configuration)
    return Log::Error("RemoteConfigSettings is not assigned in the FirebaseManager inspector!");
  // Done before the dependency check, so the getters have the defaults to read while Firebase is
  // still answering, or if it fails.
  _runtimeValues = configuration->Defaults();
  services::Firebase().CheckAndFixDependencies({this, &FirebaseManager::OnDependenciesChecked});
}

void FirebaseManager::OnDependenciesChecked(services::DependencyStatus status) {
  if (status != services::DependencyStatus::Available) {
    return Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
  }
  initialized = true;
  const auto fetch = [this] {
    Log::Info("Remote Config defaults set.");
    FetchDataAsync();
  };
  // The fetch starts from the callback, so the defaults are set before fetched values can be
  // activated.
  services::RemoteConfig().SetDefaults(configuration->Defaults(), {this, fetch});
}

// Ends when the fetch has been answered, whatever the outcome; activation may still be under way
// then.
Routine FirebaseManager::Fetch() {
  Log::Info("Fetching remote config data...");
  // Shared by the routine and the callback, so it stays valid for whichever of them lasts longer.
  const auto answered = std::make_shared<bool>(false);
  const auto handle = [this, answered](TaskState state) {
    *answered = true;
    OnFetched(state);
  };
  // A cache age of zero asks the server each time instead of accepting earlier values; frequent
  // calls can therefore be throttled.
  services::RemoteConfig().Fetch(std::chrono::seconds::zero(), {this, handle});
  while (!*answered) co_await NextFrame();
}

// The task state only chooses the log line; what happens next depends on the status of the last
// fetch, and only Success leads to activation.
void FirebaseManager::OnFetched(TaskState state) {
  Log::Info("{}", Describe(state));
  const services::FetchInfo info = services::RemoteConfig().LastFetch();
  if (info.status == FetchStatus::Success) {
    services::RemoteConfig().Activate({this, &FirebaseManager::OnActivated});
  } else if (info.status == FetchStatus::Pending) {
    Log::Info("Latest Fetch call still pending.");
  } else if (info.failure == FetchFailure::Throttled) {
    Log::Info("Fetch throttled until {}", TextOf(info.throttledUntil));
  } else if (info.failure == FetchFailure::Error) {
    Log::Info("Fetch failed for unknown reason");
  }
}

void FirebaseManager::OnActivated() {
  Log::Info("Remote data activated.");
  // Applied before the report, so that the event carries the values now in force.
  if (configuration) configuration->ApplyRemoteValues(_runtimeValues);
  // The values form one nested list: as JSON, speed = 2 would read {"RemoteSettings":{"speed":2}}.
  AnalyticsManager::SendEvent(AnalyticsEventType::Extras,
                              {{AnalyticsEventType::RemoteSettings, ToParameters(_runtimeValues)}});
}

}  // namespace game
