#pragma once

#include "game/prelude.h"

namespace services {
struct AdValue;
struct MediatedAd;
}  // namespace services

namespace game {

struct AdjustEventsData;

/// Turns what happened in the game into analytics events. `FB_` operations go to Firebase Analytics, `GA_`
/// ones to GameAnalytics, and those without a prefix to both. Texts are sent unchanged.
class AnalyticsManagerBrix : public Component {
 public:
  enum class AdFormat { Banner, MREC, Interstitial, Rewarded, AppOpen, NativeAd, CollapsibleBanner };

  /// The `Id`s of the progression events.
  static constexpr int kStart = 1, kComplete = 2, kFail = 3;

  /// The facade created last; it destroys the one before.
  static inline Ref<AnalyticsManagerBrix> instance;

  void VideoEvent(std::string_view placement);
  void FB_VideoEvent(std::string_view placement);
  void GA_VideoEvent(std::string_view placement);

  void InterstitialEvent(std::string_view placement);
  void FB_InterstitialEvent(std::string_view placement);
  void GA_InterstitialEvent(std::string_view placement);

  void CustomScreenEvent(std::string_view placement);
  void FB_CustomScreenEvent(std::string_view placement);
  void GA_CustomScreenEvent(std::string_view placement);

  void CustomBtnEvent(std::string_view placement);
  void FB_CustomBtnEvent(std::string_view placement);
  void GA_CustomBtnEvent(std::string_view placement);

  void CustomOtherEvent(std::string_view placement);
  void FB_CustomOtherEvent(std::string_view placement);
  void GA_CustomOtherEvent(std::string_view placement);

  void IAPEvent(std::string_view sku);
  void FB_IAPEvent(std::string_view sku);
  void GA_IAPEvent(std::string_view sku);

  /// Goes through the analytics hub, which drops it until the ads start-up has begun.
  void ProgressionEvent(int Id, int LevelNumber);

  // The Firebase ones send nothing until remote configuration is initialised.
  void FB_ProgressionEvent(std::string_view msg, int LevelNumber);
  void FB_ModeProgressionEvent(std::string_view msg, int LevelNumber, std::string_view modeName);
  void FB_ModeLevelAttemptEvent(std::string_view msg, int LevelNumber, std::string_view modeName);
  void GA_ProgressionEvent(int Id, std::string_view msg, int LevelNumber);
  void GA_ModeProgressionEvent(int Id, std::string_view msg, int LevelNumber, std::string_view modeName);
  void GA_ModeLevelAttemptEvent(std::string_view msg, int LevelNumber, std::string_view modeName);

  void AdLoadFailed(std::string_view reason, AdFormat adFormat);
  void GA_AdFailEvent(std::string_view reason, AdFormat adFormat);

  // Each carries the ad layer's current placement.
  void GA_MaxInterShowEvent();
  void GA_MaxInterLoadEvent();
  void GA_MaxInterFailEvent();
  void GA_MaxRewardedShowEvent();
  void GA_MaxRewardedLoadEvent();
  void GA_MaxRewardedFailEvent();
  void GA_AdmobInterShowEvent();
  void GA_AdmobInterFailEvent();
  void GA_AdmobRewardedShowEvent();
  void GA_AdmobRewardedFailEvent();

  void Adjust_LevelStartEvent(const AdjustEventsData& data);
  void Adjust_LineAttemptsEvent(const AdjustEventsData& data);
  void Adjust_AdImpressionEvent(const AdjustEventsData& data);
  void Adjust_LevelCompleteEvent(const AdjustEventsData& data);
  void Adjust_LevelFailEvent(const AdjustEventsData& data);
  void Adjust_AdFailEvent(const AdjustEventsData& data);

  /// Reports the saved "TotalRevenue", unless that is no number.
  void FB_CustomRevenueEvent(int level);
  void Revenue_ReportAdmob(const services::AdValue& admobAd, std::string_view adUnit, AdFormat adFormat);
  void Revenue_ReportMax(std::string_view adUnitId, const services::MediatedAd& impressionData,
                         AdFormat adFormat);

 private:
  void OnCreate() override;

  static bool isValidPlacementName(AdFormat format);
};

std::string_view NameOf(AnalyticsManagerBrix::AdFormat format);

/// What the attribution events are built from.
struct AdjustEventsData {
  std::string eventName;
  std::string levelNumber;
  std::string modeName;
  std::string placement;
  std::string adUnitName;
  std::string adPlatform;
  std::string adSource;
  AnalyticsManagerBrix::AdFormat adFormat = AnalyticsManagerBrix::AdFormat::Banner;
  std::string failCode;
  std::string adRevenue;
  std::string levelPlaytime;
  std::string lineAttempts;
  std::string interstitalCount;
  std::string rewardedCount;
};

}  // namespace game
