#pragma once

#include "game/monetization/remoteconfig/remote_configuration.h"
#include "game/prelude.h"

namespace game {

/// The game's entry to remote configuration. The getters give zero before it has been started, the defaults
/// until the fetch has succeeded, and the remote values from then on.
class RemoteConfigManager {
 public:
  /// Called once by the Firebase analytics network.
  static void Initialize();
  /// A fetch has succeeded and was activated. Stays false for the run after a failure.
  static bool IsInitialized();
  /// Raised just before the remote values are applied.
  static Event<>& OnFetchComplete();

  static bool GetBool(std::string_view key);
  static float GetFloat(std::string_view key);
};

}  // namespace game
