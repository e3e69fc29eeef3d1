#pragma once

#include "game/monetization/analytics/analytics_capabilities.h"
#include "services/adjust.h"

namespace game {

/// The settings asset at "Configurations/AdjustToken".
struct AdjustConfiguration {
  std::string AppToken;
  services::AdjustEnvironment Environment = services::AdjustEnvironment::Sandbox;
  services::AdjustLogLevel LogLevel = services::AdjustLogLevel::Info;
};

/// Takes ad revenue only, and hands every attribution that Adjust reports on to AppMetrica.
class AdjustAnalyticsNetwork final : public IAnalyticsInitialization, public IAnalyticsAdRevenueService {
 public:
  void Initialize() override;
  bool IsInitialized() const override { return initialized; }
  void ReportAdRevenue(const AdRevenueInfo& info) override;

  /// What Adjust calls one of the `AdPlatforms`; empty for any other.
  static std::optional<std::string> SourceOf(std::string_view platform);

 private:
  bool initialized = false;
};

}  // namespace game
