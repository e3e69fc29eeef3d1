#pragma once

#include <chrono>

#include "game/monetization/ads/banner_layout.h"
#include "game/prelude.h"
#include "services/ad_mob_sdk.h"
#include "services/game_analytics.h"

namespace game {

enum class AdFormat;

/// The second ad network. It keeps an interstitial and a rewarded ad loaded for when the mediation network
/// has none; a failed load is not retried until the next request. Lasts for the whole run.
class AdMob : public Component {
 public:
  /// A banner's settings in the service's own terms.
  struct BannerSetup {
    services::AdPosition position = services::AdPosition::Bottom;
    services::AdSize size = services::AdSize::Banner;
  };

  /// The first one created.
  static inline Ref<AdMob> Instance;

  // The orchestrator overwrites these on its first frame.
  std::string bannerID;
  std::string rectbannerID;
  std::string interstitialID;
  std::string rewardedID;
  std::string appOpenID;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  BannerSize bannerSize = BannerSize::Banner;

  BannerPosition rectbannerPosition = BannerPosition::Bottom;
  BannerSize RectbannerSize = BannerSize::MediumRectangle;

  /// The next resume is the return from an ad of this network; the orchestrator clears it.
  bool isInterstialAdPresent = false;

  void InitAdmob();
  void OpenAdInspector();

  void RequestAndLoadInterstitialAd();
  void ShowInterstitial();
  void DestroyInterstitialAd();

  void RequestAndLoadRewardedAd();
  /// The game gets its reward when the ad closes, watched out or not.
  void ShowRewardedAdmob();

  void RequestAndLoadRewardedInterstitialAd();
  /// Grants the game nothing.
  void ShowRewardedInterstitialAd();

  // Loading and showing need the remote switch "ShowAppOpen".
  void RequestAndLoadAppOpenAd();
  bool IsAppOpenAdAvailable() const;
  void ShowAppOpenAd(std::string_view placement);
  void DestroyAppOpenAd();

  // With no view yet, showing only loads a hidden one: in the standard size, at the bottom.
  void RequestBannerAd();
  void ShowBanner();
  void HideBanner();
  void RequestRectBannerAd();
  void ShowRecBanner(std::string_view placement, services::AdPosition position);
  void HideRecBanner();
  void DestroyRectBannerAd();

  /// As the settings stood on the first frame.
  BannerSetup bannerSetup() const { return banner; }
  BannerSetup rectBannerSetup() const { return rectBanner; }

 private:
  using Ad = std::shared_ptr<services::FullScreenAd>;
  using View = std::shared_ptr<services::BannerView>;

  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

  void OnCreate() override;
  void OnFirstFrame() override;

  /// `name` is what the log calls the format.
  void Load(services::FullScreenFormat format, const std::string& unit, std::string_view name,
            std::function<void(Ad)> onLoaded);
  void OnInterstitialLoaded(Ad ad);
  void OnRewardedLoaded(Ad ad);
  void OnRewardedInterstitialLoaded(Ad ad, const std::string& unit);
  void OnAppOpenLoaded(Ad ad, const std::string& unit);
  View CreateView(const std::string& unit, services::AdSize size);

  void ComputeBannerSetups();
  void LogOn(Event<>& event, std::string message);
  void LogOn(Event<const services::Error&>& event, std::string prefix);
  void LogEngagement(services::AdEvents& ad, std::string_view name);
  void ReportRewardedAdEvent(services::AdAction action) const;
  static void LogPaid(std::string_view name, const services::AdValue& value);
  static void ReportRevenue(AdFormat format, const std::string& unit, const services::AdValue& value);
  static void PrintStatus(std::string_view message) { Log::Write(LogLevel::Info, message); }

  Ad interstitialAd;
  Ad rewardedAd;
  Ad rewardedInterstitialAd;
  Ad appOpenAd;
  std::chrono::system_clock::time_point appOpenExpireTime;
  View bannerView;
  View RectbannerView;
  BannerSetup banner;
  BannerSetup rectBanner;
};

}  // namespace game
