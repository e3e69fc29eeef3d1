#pragma once

#include "engine/scene/ref.h"
#include "game/monetization/analytics/analytics_capabilities.h"
#include "services/firebase.h"

namespace game {

/// Drops everything until Firebase reports its dependencies available; then it also starts remote
/// configuration.
class FirebaseAnalyticsNetwork final : public engine::Entity,
                                       public IAnalyticsInitialization,
                                       public IAnalyticsEventsService,
                                       public IAnalyticsAdRevenueService,
                                       public IMarketingServices {
 public:
  void Initialize() override;
  bool IsInitialized() const override { return initialized; }

  void SendEvent(std::string_view name) override { SendEvent(name, {}); }
  /// Firebase takes no nested parameters: those are left out.
  void SendEvent(std::string_view name, const EventParameters& parameters) override;
  void ReportAdRevenue(const AdRevenueInfo& info) override;
  void SendInAppPurchaseEvent(const InAppRevenueInfo& info) override;

  /// The pair of events by which Firebase learns of a paid impression.
  static void LogImpression(const std::vector<services::FirebaseParameter>& parameters);

 private:
  void OnDependenciesChecked(services::DependencyStatus status);

  bool initialized = false;
};

}  // namespace game
