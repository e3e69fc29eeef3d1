/*
 * Describes the analytics service as an abstract interface that takes plain structs. Ad income and
 * purchases are reported separately and in different units, a floating-point amount and whole
 * micros.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/services.h"

namespace services {

// A forward declaration is enough for the reference below; code that reads the fields needs
// `services/adjust.h`.
struct Attribution;

struct AppMetricaSettings {
  std::string apiKey;
  bool sessionsAutoTracking = true;
  bool nativeCrashReporting = true;
  bool crashReporting = true;
  int sessionTimeoutSeconds = 0;
  bool logs = false;
  bool firstActivationAsUpdate = false;
};

// The numbers are explicit and skip 4, so they do not follow from the order of the names.
enum class AppMetricaAdType { Banner = 1, Interstitial = 2, Mrec = 3, Rewarded = 5, Other = 6 };

struct AppMetricaAdRevenue {
  double amount = 0;
  std::string currency;
  std::string network;
  std::string unitId;
  std::string placementName;
  AppMetricaAdType type = AppMetricaAdType::Other;
  std::map<std::string, std::string> payload;
};

struct AppMetricaRevenue {
  // Millionths of the currency unit: a price of 4.99 is 4990000.
  std::int64_t priceMicros = 0;
  std::string currency;
  std::string productId;
};

class AppMetricaSdk {
 public:
  virtual ~AppMetricaSdk() = default;
  virtual void Activate(const AppMetricaSettings& settings) = 0;
  /// `attributesJson` is empty for an event without attributes.
  virtual void ReportEvent(std::string_view name, std::string_view attributesJson) = 0;
  virtual void ReportAdRevenue(const AppMetricaAdRevenue& revenue) = 0;
  virtual void ReportRevenue(const AppMetricaRevenue& revenue) = 0;
  virtual void ReportAdjustAttribution(const Attribution& attribution) = 0;
};

}  // namespace services
