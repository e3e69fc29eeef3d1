/*
 * Starts Adjust from its settings asset, sends it ad revenue and passes attribution changes on to
 * AppMetrica. Initialize has to come first: until then ReportAdRevenue drops what it gets and
 * keeps nothing for later.
 */
#include "game/monetization/analytics/adjust_analytics_network.h"

#include "game/monetization/settings_assets.h"
#include "services/app_metrica.h"

namespace game {

void AdjustAnalyticsNetwork::Initialize() {
  const auto configuration = LoadSettings<AdjustConfiguration>(MonetizationConfigurationsPath::Adjust);
  // Captures nothing, so the callback does not depend on this network object staying alive.
  const auto handOn = [](const services::Attribution& attribution) {
    services::AppMetrica().ReportAdjustAttribution(attribution);
  };
  services::Adjust().Start({.appToken = configuration.AppToken,
                            .environment = configuration.Environment,
                            .logLevel = configuration.LogLevel,
                            .onAttributionChanged = {engine::ThisRun(), handOn}});
  // Set as soon as Start returns, without waiting for an answer from Adjust.
  initialized = true;
}

void AdjustAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
  if (!initialized) return;
  // Revenue from a platform that SourceOf does not know is still tracked, only with an empty
  // source.
  services::Adjust().TrackAdRevenue({.source = SourceOf(info.Platform),
                                     .amount = info.Revenue,
                                     .currency = info.Currency,
                                     .network = info.AdSource,
                                     .unit = info.AdUnitName,
                                     .placement = info.AdPlacement});
}

std::optional<std::string> AdjustAnalyticsNetwork::SourceOf(std::string_view platform) {
  if (platform == AdPlatforms::APPLOVIN) return "applovin_max_sdk";
  if (platform == AdPlatforms::ADMOB) return "admob_sdk";
  return std::nullopt;
}

}  // namespace game
