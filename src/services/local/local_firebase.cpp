/*
 * Answers the dependency check and the remote configuration from the local settings. A value
 * passes through two stages before callers see it: a successful fetch copies the settings' remote
 * values into `fetched`, and Activate copies those into `active`. Value looks in `active` first
 * and in `defaults` second, so nothing fetched shows before Activate.
 */
#include "services/local/local_firebase.h"

#include <fmt/core.h>

#include "engine/device/device.h"

namespace services {
namespace {

using Road = LocalSettings::Firebase;

constexpr std::chrono::hours kThrottling{1};

struct ToText {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

void LocalFirebase::CheckAndFixDependencies(engine::Callback<DependencyStatus> onComplete) {
  // Read at the call, so a change of settings before the callback runs does not alter this answer.
  const bool available = host.settings.firebase != Road::Unavailable;
  host.Soon([=] { onComplete(available ? DependencyStatus::Available : DependencyStatus::Unavailable); });
}

void LocalFirebase::SetDefaults(const ConfigValues& values, engine::Callback<> onComplete) {
  // Merges by key: defaults from an earlier call stay unless they are named again.
  for (const auto& [key, value] : values) defaults[key] = std::visit(ToText(), value);
  host.After(0, onComplete);
}

void LocalFirebase::Fetch(std::chrono::seconds /*cacheAge*/, engine::Callback<TaskState> onComplete) {
  host.Soon([this, onComplete] {
    lastFetch = AskServer();
    onComplete(lastFetch.status == FetchStatus::Success ? TaskState::Succeeded : TaskState::Faulted);
  });
}

FetchInfo LocalFirebase::AskServer() {
  const auto now = engine::ThisDevice().WallClock();
  const Road road = host.settings.firebase;
  // Tested before the network, so a throttled fetch is reported as such even when offline.
  if (road == Road::FetchThrottled)
    return {FetchStatus::Failure, FetchFailure::Throttled, now, now + kThrottling};
  if (road != Road::Works || NetworkError()) return {FetchStatus::Failure, FetchFailure::Error, now};
  fetched = host.settings.remoteValues;
  return {FetchStatus::Success, FetchFailure::None, now};
}

void LocalFirebase::Activate(engine::Callback<> onComplete) {
  // Copies the whole map, so keys missing from the last successful fetch go back to their
  // defaults.
  active = fetched;
  host.After(0, onComplete);
}

RemoteValue LocalFirebase::Value(std::string_view key) const {
  if (const auto entry = active.find(key); entry != active.end())
    return {RemoteValue::Source::Remote, entry->second};
  if (const auto entry = defaults.find(key); entry != defaults.end())
    return {RemoteValue::Source::Default, entry->second};
  return {};
}

}  // namespace services
