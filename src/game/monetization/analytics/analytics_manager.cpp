/*
 * Owns the three analytics networks and fans each call out to those that can take it. Events go to
 * AppMetrica and Firebase, ad revenue to all three, and purchases to Firebase and AppMetrica.
 * Initialize builds the set, starts Firebase and then Adjust, and publishes it last; before that,
 * sends and reports return without queuing anything.
 */
#include "game/monetization/analytics/analytics_manager.h"

#include "engine/base/per_run.h"
#include "game/monetization/analytics/adjust_analytics_network.h"
#include "game/monetization/analytics/app_metrica_analytics_network.h"
#include "game/monetization/analytics/firebase_analytics_network.h"

namespace game {
namespace {

// The lists point at members of the same object, so a copied or moved Networks would point into
// the old one. It is therefore held by a unique_ptr, whose move leaves the object where it is.
struct Networks {
  AdjustAnalyticsNetwork adjust;
  FirebaseAnalyticsNetwork firebase;
  AppMetricaAnalyticsNetwork appMetrica;

  // AppMetrica is absent because AdsManager::Activate starts it separately. As a result,
  // IsNetworkInitialized gives false for it even when it is running.
  std::vector<IAnalyticsInitialization*> InitializableNetworks{&firebase, &adjust};
  std::vector<IAnalyticsEventsService*> EventsNetworks{&appMetrica, &firebase};
  std::vector<IAnalyticsAdRevenueService*> RevenueNetworks{&firebase, &adjust, &appMetrica};
  std::vector<IMarketingServices*> MarketingNetworks{&firebase, &appMetrica};
};

/// Null until the hub is initialised.
engine::PerRun<std::unique_ptr<Networks>> networks;

// Dereferences without a check, so callers must test Initialized first.
Networks& Hub() { return **networks; }

}  // namespace

// Nothing is published until the loop ends, so an event sent through the hub from within a
// network's Initialize is dropped. A second call would build new networks and destroy the previous
// set.
void AnalyticsManager::Initialize() {
  auto started = std::make_unique<Networks>();
  for (auto* network : started->InitializableNetworks) network->Initialize();
  networks = std::move(started);
}

bool AnalyticsManager::Initialized() { return *networks != nullptr; }

void AnalyticsManager::SendEvent(std::string_view eventName) {
  if (!Initialized()) return;
  for (auto* network : Hub().EventsNetworks) network->SendEvent(eventName);
}

void AnalyticsManager::SendEvent(std::string_view eventName, const EventParameters& parameters) {
  if (!Initialized()) return;
  for (auto* network : Hub().EventsNetworks) network->SendEvent(eventName, parameters);
}

void AnalyticsManager::SendAppMetricaEvent(std::string_view eventName,
                                           std::span<const std::string> parameters) {
  // Uses an overload that the events interface does not have, which is why it addresses AppMetrica
  // directly and not through a list.
  if (Initialized()) Hub().appMetrica.SendEvent(eventName, parameters);
}

void AnalyticsManager::SendAppMetricaEvent(std::string_view eventName, std::string_view json) {
  if (Initialized()) Hub().appMetrica.SendEvent(eventName, json);
}

void AnalyticsManager::ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) {
  if (!Initialized()) return;
  for (auto* network : Hub().RevenueNetworks) network->ReportAdRevenue(adRevenueInfo);
}

void AnalyticsManager::ReportInAppRevenue(const InAppRevenueInfo& info) {
  if (!Initialized()) return;
  for (auto* network : Hub().MarketingNetworks) network->SendInAppPurchaseEvent(info);
}

// The span is a view into the hub's own list and must not outlive it. Before initialisation it is
// empty, so the lookups in the header find nothing instead of failing.
std::span<IAnalyticsInitialization* const> AnalyticsManager::InitializableNetworks() {
  if (!Initialized()) return {};
  return Hub().InitializableNetworks;
}

}  // namespace game
