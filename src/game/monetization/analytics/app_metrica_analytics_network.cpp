/*
 * Passes events, ad revenue and purchases on to AppMetrica. Activation reads the settings asset
 * and the session count; the sending methods keep no state and hand each record straight to the
 * SDK. Event details travel as JSON text: parameter lists and element chains are converted first,
 * ready JSON goes through unchecked, and a bare name goes with empty details.
 */
#include "game/monetization/analytics/app_metrica_analytics_network.h"

#include <cmath>

#include "game/monetization/ads/monetization_preferences.h"
#include "game/monetization/settings_assets.h"
#include "services/app_metrica.h"

namespace game {
namespace {

using services::AppMetrica;
using services::AppMetricaAdType;

/// The payload entry under which the dashboards expect the ad platform.
constexpr const char* kPlatformPayloadKey = "1.1";
constexpr double kMicrosPerUnit = 1e6;

// A collapsible banner counts as a banner. App-open ads have no case of their own and fall to
// Other, as would a format added later.
AppMetricaAdType AdTypeOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return AppMetricaAdType::Interstitial;
    case AdFormat::Rewarded:
      return AppMetricaAdType::Rewarded;
    case AdFormat::Banner:
    case AdFormat::CollapsibleBanner:
      return AppMetricaAdType::Banner;
    case AdFormat::MRec:
      return AppMetricaAdType::Mrec;
    default:
      return AppMetricaAdType::Other;
  }
}

}  // namespace

void AppMetricaAnalyticsNetwork::Activate() {
  const auto configuration =
      LoadSettings<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica);
  // Relies on the count having been raised for this launch already: 1 means the first launch,
  // while a count still at 0 would pass for an update.
  const bool isFirstLaunch = MonetizationPreferences::SessionCount.Get() == 1;
  AppMetrica().Activate({.apiKey = configuration.ApiKey,
                         .sessionsAutoTracking = configuration.SessionsAutoTracking,
                         .nativeCrashReporting = configuration.NativeCrashReporting,
                         .crashReporting = configuration.CrashReporting,
                         .sessionTimeoutSeconds = configuration.SessionTimeout,
                         .logs = configuration.Logs,
                         .firstActivationAsUpdate = !isFirstLaunch});
}

void AppMetricaAnalyticsNetwork::SendEvent(std::string_view name) { AppMetrica().ReportEvent(name, {}); }

void AppMetricaAnalyticsNetwork::SendEvent(std::string_view name, const EventParameters& parameters) {
  AppMetrica().ReportEvent(name, ToJson(parameters));
}

void AppMetricaAnalyticsNetwork::SendEvent(std::string_view name, std::string_view json) {
  AppMetrica().ReportEvent(name, json);
}

// The elements "shop", "buy", "gems" arrive as {"shop":{"buy":"gems"}}; an empty span sends the
// event with empty details.
void AppMetricaAnalyticsNetwork::SendEvent(std::string_view name, std::span<const std::string> parameters) {
  AppMetrica().ReportEvent(name, ToNestedJson(parameters));
}

// The network is the source that filled the impression. The platform that served as mediator has
// no field of its own here, so it goes into the payload.
void AppMetricaAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
  AppMetrica().ReportAdRevenue({.amount = info.Revenue,
                                .currency = info.Currency,
                                .network = info.AdSource,
                                .unitId = info.AdUnitName,
                                .placementName = info.AdPlacement,
                                .type = AdTypeOf(info.AdFormat),
                                .payload = {{kPlatformPayloadKey, info.Platform}}});
}

// A price of 4.99 becomes 4990000 micros. Rounding matters because the product may land just below
// the whole number, and cutting it off would lose a micro. The item name, receipt and transaction
// id are not sent.
void AppMetricaAnalyticsNetwork::SendInAppPurchaseEvent(const InAppRevenueInfo& info) {
  // llrint rounds halves to even.
  AppMetrica().ReportRevenue({.priceMicros = std::llrint(info.Price * kMicrosPerUnit),
                              .currency = info.Currency,
                              .productId = info.ItemId});
}

}  // namespace game
