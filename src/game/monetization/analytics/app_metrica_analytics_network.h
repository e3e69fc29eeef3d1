#pragma once

#include "engine/scene/component.h"
#include "game/monetization/analytics/analytics_capabilities.h"

namespace game {

/// The settings asset at "Configurations/AppMetricaSettings".
struct AppMetricaConfiguration {
  std::string ApiKey;
  bool Logs = false;
  bool CrashReporting = true;
  bool NativeCrashReporting = true;
  bool SessionsAutoTracking = true;
  int SessionTimeout = 10;  ///< Seconds.
};

/// Activated apart from the hub, before the first scene, so it drops nothing.
class AppMetricaAnalyticsNetwork final : public IAnalyticsEventsService,
                                         public IAnalyticsAdRevenueService,
                                         public IMarketingServices {
 public:
  /// Call it after this launch has been counted.
  static void Activate();

  void SendEvent(std::string_view name) override;
  void SendEvent(std::string_view name, const EventParameters& parameters) override;
  void SendEvent(std::string_view name, std::string_view json);
  /// Each element is nested in the one before.
  void SendEvent(std::string_view name, std::span<const std::string> parameters);
  void ReportAdRevenue(const AdRevenueInfo& info) override;
  void SendInAppPurchaseEvent(const InAppRevenueInfo& info) override;
};

/// A scene may carry this as a marker; it does nothing.
class AppMetricaAnalytics : public engine::Component {};

}  // namespace game
