#pragma once

#include "engine/scene/event.h"
#include "game/monetization/remoteconfig/remote_configuration.h"

namespace game {

/// A source of tunables that the publisher can change without a new build.
class BaseRemoteConfigService : public engine::Entity {
 public:
  engine::Event<> OnFetchComplete;

  virtual void Initialize() = 0;

  /// The live value as a number, a bool or a text. A key that is missing, or cannot be converted, is logged
  /// and gives the type's zero.
  template <class T>
  T GetValue(std::string_view key) const {
    const ConfigValue* value = LiveValue(key);
    if (!value) return T{};
    if constexpr (std::is_same_v<T, std::string>) {
      return TextOf(*value);
    } else {
      return static_cast<T>(NumberOf(key, *value));
    }
  }

 protected:
  void InvokeOnFetchComplete() const { OnFetchComplete.Raise(); }

 private:
  virtual const ConfigValue* LiveValue(std::string_view key) const = 0;

  static long double NumberOf(std::string_view key, const ConfigValue& value);
};

/// Starts from the defaults of the "Configurations/RemoteConfig" asset and fetches once, never retrying.
class FirebaseRemoteConfigService final : public BaseRemoteConfigService {
 public:
  void Initialize() override;

 private:
  const ConfigValue* LiveValue(std::string_view key) const override {
    return FindLiveValue(_runtimeValues, key);
  }

  void Fetch();
  void OnFetched(services::TaskState state);
  void OnActivated();

  RemoteConfiguration _configSettings;
  ConfigValues _runtimeValues;
};

}  // namespace game
