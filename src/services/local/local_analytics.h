#pragma once

#include <cstdint>
#include <fstream>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "services/adjust.h"
#include "services/app_metrica.h"
#include "services/firebase.h"
#include "services/game_analytics.h"
#include "services/local/host.h"

namespace services {

/// All four analytics services: each call becomes one line of analytics.jsonl, without any key or token.
class LocalAnalytics final : public FirebaseAnalytics,
                             public GameAnalyticsSdk,
                             public AdjustSdk,
                             public AppMetricaSdk {
 public:
  /// A file that has reached this size becomes analytics.old.jsonl, in place of the one before.
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  /// With an empty `saveFolder`, nothing is written.
  LocalAnalytics(Host& host, const std::string& saveFolder);

  /// So that what the player answered can be seen to arrive.
  void RecordConsent(bool consent);

  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) override;

  void Initialize() override;
  void DesignEvent(std::string_view id) override;
  void ProgressionEvent(ProgressionStatus status, std::string_view level) override;
  void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) override;
  void ErrorEvent(ErrorSeverity severity, std::string_view message) override;

  void Start(const AdjustSettings& settings) override;
  void TrackEvent(const AdjustEvent& event) override;
  void TrackAdRevenue(const AdjustAdRevenue& revenue) override;

  void Activate(const AppMetricaSettings& settings) override;
  void ReportEvent(std::string_view name, std::string_view attributesJson) override;
  void ReportAdRevenue(const AppMetricaAdRevenue& revenue) override;
  void ReportRevenue(const AppMetricaRevenue& revenue) override;
  void ReportAdjustAttribution(const Attribution& attribution) override;

 private:
  void Write(std::string_view service, std::string_view event, const nlohmann::ordered_json& parameters);
  void Open();
  void SetAside();

  Host& host;
  std::string folder;
  std::ofstream file;
  std::uintmax_t size = 0;
};

}  // namespace services
