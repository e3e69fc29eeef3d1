/*
 * Describes the attribution service as an abstract interface that takes plain structs. The
 * settings given to `Start` also carry the callback through which attribution comes back, while
 * events and ad revenue go out through calls of their own.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "services/services.h"

namespace services {

enum class AdjustEnvironment { Sandbox, Production };
// Counts up from 1, so `Info` is 3 and `Suppress` is 7.
enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

/// Which campaign brought the player.
struct Attribution {
  std::string network;
  std::string campaign;
};

struct AdjustSettings {
  std::string appToken;
  // Sandbox unless set, so a caller that wants `Production` must say so.
  AdjustEnvironment environment = AdjustEnvironment::Sandbox;
  AdjustLogLevel logLevel = AdjustLogLevel::Info;
  engine::Callback<const Attribution&> onAttributionChanged;
};

struct AdjustEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AdjustAdRevenue {
  std::optional<std::string> source;
  double amount = 0;
  std::string currency;
  std::string network = {};
  std::string unit = {};
  std::string placement = {};
};

class AdjustSdk {
 public:
  virtual ~AdjustSdk() = default;
  virtual void Start(const AdjustSettings& settings) = 0;
  virtual void TrackEvent(const AdjustEvent& event) = 0;
  virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

}  // namespace services
