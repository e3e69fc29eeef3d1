/*
 * Keeps the defaults, the last fetched values and the activated ones apart, so that fetching and
 * activating stay separate steps for the caller.
 */
#pragma once

#include "services/firebase.h"
#include "services/local/host.h"

namespace services {

/// The dependency check, and a remote configuration whose server is the settings' `remoteValues`.
class LocalFirebase final : public FirebaseApp, public FirebaseRemoteConfig {
 public:
  explicit LocalFirebase(Host& host) : host(host) {}

  void CheckAndFixDependencies(engine::Callback<DependencyStatus> onComplete) override;

  void SetDefaults(const ConfigValues& values, engine::Callback<> onComplete) override;
  void Fetch(std::chrono::seconds cacheAge, engine::Callback<TaskState> onComplete) override;
  void Activate(engine::Callback<> onComplete) override;
  FetchInfo LastFetch() const override { return lastFetch; }
  RemoteValue Value(std::string_view key) const override;

 private:
  using Texts = decltype(LocalSettings::remoteValues);

  // Replaces `fetched` on success alone; after a failure the earlier values can still be
  // activated.
  FetchInfo AskServer();

  Host& host;
  Texts defaults;
  Texts fetched;
  Texts active;
  // Written when the delayed fetch runs, just before its callback.
  FetchInfo lastFetch;
};

}  // namespace services
