#pragma once

#include "game/monetization/remoteconfig/remote_configuration.h"
#include "game/prelude.h"

namespace game {

/// Starts Firebase and its remote configuration by itself, for a scene that wants them without the ads
/// start-up, and reports the values to the analytics hub. Lasts for the whole run.
class FirebaseManager : public Component {
 public:
  /// The first one created; a later one destroys its object.
  static inline Ref<FirebaseManager> Instance;

  std::optional<RemoteConfiguration> configuration;

  /// Firebase is available. It does not mean that remote values have arrived.
  static bool IsInitialized() { return initialized; }

  // These convert nothing: each suits one declared type. Anything else is logged and gives zero.
  bool GetBool(std::string_view key) const;
  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key) const;

  /// Runs until the fetch has been answered.
  RoutineHandle FetchDataAsync();
  void LogCurrentConfig() const;

 private:
  void OnCreate() override;

  void OnDependenciesChecked(services::DependencyStatus status);
  Routine Fetch();
  void OnFetched(services::TaskState state);
  void OnActivated();

  static inline PerRun<bool> initialized;

  ConfigValues _runtimeValues;
};

}  // namespace game
