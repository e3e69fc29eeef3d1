/*
 * Sends events, ad impressions and purchases to Firebase Analytics. Initialize asks for a
 * dependency check, and a good answer opens the gate; until then the instance's sending methods
 * return without queueing anything. Event parameters pass through a visitor that reduces them to
 * the kinds Firebase holds. LogImpression is static and stands outside the gate, so its callers
 * must check readiness themselves.
 */
#include "game/monetization/analytics/firebase_analytics_network.h"

#include "game/monetization/bool_text.h"
#include "game/monetization/remoteconfig/remote_config_manager.h"

namespace game {
namespace {

using services::FirebaseParameter;

/// Belongs to the revenue reports; an ordinary event of this name would count as an impression.
constexpr std::string_view kImpressionEvent = "ad_impression";

// Turns one parameter value into what Firebase can hold: int widens to 64 bits, float to double,
// and a flag becomes the text "True" or "False". An empty result tells the caller to leave the
// parameter out.
struct ToFirebaseValue {
  using Result = std::optional<decltype(FirebaseParameter::value)>;

  Result operator()(const auto& value) const { return value; }
  Result operator()(int value) const { return std::int64_t{value}; }
  Result operator()(float value) const { return double{value}; }
  Result operator()(bool value) const { return std::string(BoolText(value)); }
  Result operator()(const EventParameters&) const { return std::nullopt; }
};

}  // namespace

void FirebaseAnalyticsNetwork::Initialize() {
  // Closes the gate again on a repeated call, until the new check has answered.
  initialized = false;
  services::Firebase().CheckAndFixDependencies({this, &FirebaseAnalyticsNetwork::OnDependenciesChecked});
}

void FirebaseAnalyticsNetwork::OnDependenciesChecked(services::DependencyStatus status) {
  // With any other status the flag stays false, and events go on being dropped unless a later
  // Initialize succeeds.
  if (status != services::DependencyStatus::Available) return;
  Log::Info("Firebase Analytics is ready to use.");
  services::Analytics().SetCollectionEnabled(true);
  RemoteConfigManager::Initialize();
  // Set last, so an event sent through this object while the calls above run is still dropped.
  initialized = true;
}

void FirebaseAnalyticsNetwork::SendEvent(std::string_view name, const EventParameters& parameters) {
  if (!initialized || name == kImpressionEvent) return;
  std::vector<FirebaseParameter> converted;
  for (const EventParameter& parameter : parameters) {
    // The remaining parameters keep their order: level = 3 followed by a nested list sends level
    // alone.
    if (auto value = std::visit(ToFirebaseValue(), parameter.value))
      converted.push_back({parameter.name, *value});
  }
  services::Analytics().LogEvent(name, converted);
}

void FirebaseAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
  if (!initialized) return;
  Log::Info("Enter{}{}", info.Platform, info.ToString());
  LogImpression({{"ad_platform", info.Platform},
                 {"ad_source", info.AdSource},
                 {"ad_unit_name", info.AdUnitName},
                 {"ad_format", std::string(NameOf(info.AdFormat))},
                 {"value", info.Revenue},
                 {"currency", info.Currency},
                 {"ad_placement", info.AdPlacement}});
}

void FirebaseAnalyticsNetwork::SendInAppPurchaseEvent(const InAppRevenueInfo& info) {
  if (!initialized) return;
  services::Analytics().LogEvent("purchase", {{"currency", info.Currency},
                                              {"value", info.Price},
                                              {"item_name", info.ItemName},
                                              {"item_id", info.ItemId}});
}

// One impression makes two events with equal parameters, so a revenue sum over both names would
// count it twice.
void FirebaseAnalyticsNetwork::LogImpression(const std::vector<FirebaseParameter>& parameters) {
  services::Analytics().LogEvent(kImpressionEvent, parameters);
  services::Analytics().LogEvent("paid_ad_impression", parameters);
}

}  // namespace game
