// The facade's own revenue reports, which bypass the hub.

#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "game/monetization/analytics/adjust_analytics_network.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/analytics/firebase_analytics_network.h"
#include "game/monetization/remoteconfig/remote_config_manager.h"
#include "services/ad_mob_sdk.h"
#include "services/mediation.h"
#include "services/number_text.h"

namespace game {
namespace {

/// Reads an amount as a ledger may write it: padded, with thousands separators, with its sign before or
/// behind it, or negative by parentheses.
std::optional<double> ParseAmount(std::string text) {
  // Every comma counts as a thousands separator, so "1,234.50" becomes "1234.50"; the decimal mark
  // must be a point.
  std::erase(text, ',');
  // Text of blanks only is erased whole here, since npos as a length means everything; in the next
  // line npos + 1 wraps to 0, which is a valid position in empty text.
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  // "(12.50)" becomes "-12.50". Both brackets must be there, so the text has at least two
  // characters and the length cannot wrap.
  if (text.starts_with('(') && text.ends_with(')')) text = '-' + text.substr(1, text.size() - 2);
  // Moves a trailing sign to the front: "12.50-" becomes "-12.50".
  if (text.ends_with('-') || text.ends_with('+')) std::rotate(text.begin(), text.end() - 1, text.end());
  // Comes after the rotation, so that "5+" and "+5" both go on as "5".
  if (text.starts_with('+')) text.erase(0, 1);
  return services::ParseNumber<double>(text);
}

}  // namespace

// With no stored total the default "0" is reported as a revenue of 0; a stored text that is not a
// number sends no event.
void AnalyticsManagerBrix::FB_CustomRevenueEvent(int level) {
  const auto total = ParseAmount(Prefs().GetString("TotalRevenue", "0"));
  if (!total) return;
  services::Analytics().LogEvent("total_rev", {{"level", std::int64_t{level}}, {"total_revenue", *total}});
}

void AnalyticsManagerBrix::Revenue_ReportAdmob(const services::AdValue& admobAd, std::string_view /*adUnit*/,
                                               AdFormat adFormat) {
  // 2500 micros give 0.0025. Both reports below use this one result, so they cannot differ by
  // rounding.
  const double revenue = RevenueFromMicros(admobAd.micros);
  services::Adjust().TrackAdRevenue({.source = AdjustAnalyticsNetwork::SourceOf(AdPlatforms::ADMOB),
                                     .amount = revenue,
                                     .currency = kRevenueCurrency});
  Log::Info("EnterAdmob{}", admobAd.ToString());
  // LogImpression has no readiness check of its own, so this stands in for one:
  // FirebaseAnalyticsNetwork starts remote configuration once its dependencies are available. An
  // impression before that reaches Adjust but is not kept for Firebase.
  if (!RemoteConfigManager::IsInitialized()) return;
  FirebaseAnalyticsNetwork::LogImpression({{"ad_platform", AdPlatforms::ADMOB},
                                           {"ad_source", "Simple Admob"},
                                           {"ad_format", fmt::format("Admob_{}", NameOf(adFormat))},
                                           {"value", revenue},
                                           {"currency", admobAd.currencyCode}});
}

// The revenue is passed on as it comes, without the division that AdMob's micros need. The format
// comes from the impression's own text, so the AdFormat argument is ignored.
void AnalyticsManagerBrix::Revenue_ReportMax(std::string_view adUnitId,
                                             const services::MediatedAd& impressionData, AdFormat) {
  services::Adjust().TrackAdRevenue({.source = AdjustAnalyticsNetwork::SourceOf(AdPlatforms::APPLOVIN),
                                     .amount = impressionData.revenue,
                                     .currency = kRevenueCurrency,
                                     .network = impressionData.networkName,
                                     .unit = std::string(adUnitId)});
  Log::Info("EnterMax{}", impressionData.ToString());
  // Same gate as for AdMob; it stands after the Adjust report so that Adjust gets the impression
  // either way.
  if (!RemoteConfigManager::IsInitialized()) return;
  FirebaseAnalyticsNetwork::LogImpression({{"ad_platform", AdPlatforms::APPLOVIN},
                                           {"ad_source", impressionData.networkName},
                                           {"ad_unit_name", std::string(adUnitId)},
                                           {"ad_format", impressionData.format},
                                           {"value", impressionData.revenue},
                                           {"currency", kRevenueCurrency}});
}

}  // namespace game
