#pragma once

#include "game/monetization/analytics/analytics_capabilities.h"

namespace game {

/// The analytics hub: passes events, ad revenue and purchases to every network that takes them. Until
/// `Initialize` it drops everything.
class AnalyticsManager {
 public:
  /// Starts the networks and does not wait for them.
  static void Initialize();
  static bool Initialized();

  static void SendEvent(std::string_view eventName);
  static void SendEvent(std::string_view eventName, const EventParameters& parameters);
  /// Each element is nested in the one before.
  static void SendAppMetricaEvent(std::string_view eventName, std::span<const std::string> parameters);
  static void SendAppMetricaEvent(std::string_view eventName, std::string_view json);
  static void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo);
  static void ReportInAppRevenue(const InAppRevenueInfo& info);

  /// Finds the first network that needs initialising and is a `T`. For use on the spot.
  template <class T>
  static bool GetAnalyticsService(T*& service) {
    service = dynamic_cast<T*>(FindInitializable<T>());
    return service != nullptr;
  }

  template <class T>
  static bool IsNetworkInitialized() {
    const IAnalyticsInitialization* network = FindInitializable<T>();
    return network && network->IsInitialized();
  }

 private:
  static std::span<IAnalyticsInitialization* const> InitializableNetworks();

  template <class T>
  static IAnalyticsInitialization* FindInitializable() {
    for (IAnalyticsInitialization* network : InitializableNetworks()) {
      if (dynamic_cast<T*>(network)) return network;
    }
    return nullptr;
  }
};

}  // namespace game
