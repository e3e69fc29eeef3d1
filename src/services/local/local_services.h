#pragma once

#include <memory>
#include <string>

#include "engine/application.h"
#include "services/local/local_settings.h"

namespace services {

/// Stand-ins for every outside service, which work with no set-up and no network traffic. They outlive the
/// application, and may serve one run after another.
///
///     LocalServices local(saveFolder, device);
///     platform.device = &local.Device();
///     Application app(platform, local.Serving(content::MakeAppSetup(seed)));
class LocalServices {
 public:
  /// `saveFolder` takes analytics.jsonl and may hold a local_services.json, which is read again whenever it
  /// changes. With an empty one, nothing is written.
  LocalServices(const std::string& saveFolder, engine::Device& machine);
  ~LocalServices();

  /// `machine`, but as reachable as the settings say.
  engine::Device& Device();
  /// `setup`, with fresh stand-ins installed before anything else runs.
  engine::AppSetup Serving(engine::AppSetup setup);
  /// A change takes effect with the next request, and lasts until the override file changes.
  LocalSettings& Settings();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace services
