/*
 * Passes the static calls on to one shared service, built by whichever call comes first, so a
 * listener can subscribe before the start.
 */
#include "game/monetization/remoteconfig/remote_config_manager.h"

#include "game/monetization/remoteconfig/remote_config_service.h"

namespace game {
namespace {

PerRun<bool> initialized;
PerRun<std::optional<FirebaseRemoteConfigService>> service;

FirebaseRemoteConfigService& remoteConfig() { return *service ? **service : service->emplace(); }

}  // namespace

void RemoteConfigManager::Initialize() {
  // Subscribed before the service starts, so that a fetch completing at once still sets the flag.
  OnFetchComplete().Add(ThisRun(), [] { initialized = true; });
  remoteConfig().Initialize();
}

bool RemoteConfigManager::IsInitialized() { return initialized; }
Event<>& RemoteConfigManager::OnFetchComplete() { return remoteConfig().OnFetchComplete; }

bool RemoteConfigManager::GetBool(std::string_view key) { return remoteConfig().GetValue<bool>(key); }
float RemoteConfigManager::GetFloat(std::string_view key) { return remoteConfig().GetValue<float>(key); }

}  // namespace game
