#pragma once

#include "game/monetization/ads/banner_layout.h"
#include "game/prelude.h"

namespace services {
struct Error;
struct MediatedAd;
}  // namespace services

namespace game {

class AdMob;

using OnAdnetworkInit = Callback<>;

/// Brings up analytics, remote configuration, consent and the two ad networks, in that order, and then
/// serves the game's ads: from the mediation network where it has one, else from the second network.
/// Lasts for the whole run.
class AdsManager : public Component {
 public:
  /// The first one created.
  static inline Ref<AdsManager> Instance;
  /// The placement asked for last; ad events and revenue records of both networks carry it.
  static inline PerRun<std::string> ad_placement_name;
  static inline OnAdnetworkInit OnApplovinInitSuccess;
  static inline OnAdnetworkInit OnAdmobInitSuccess;

  std::string simpleBannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
  std::string InterstitialAdUnitId = "7c3e91a4d02f6b85";
  std::string RewardedAdUnitId = "e81f4c9a3b670d2e";
  std::string AppOpenAdUnitId = "ENTER_APP_OPEN_AD_UNIT_ID_HERE";
  std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
  /// Seconds of game time between checks that an interstitial is loaded.
  float adLoadThreshold = 10;

  /// The second network's wrapper, and the settings that it is handed on the first frame.
  Ref<AdMob> admob;
  std::string Admob_Banner_Simple = "ENTER_MREC_AD_UNIT_ID_HERE";
  std::string Admob_RectBanner_Id = "ENTER_MREC_AD_UNIT_ID_HERE";
  std::string Admob_Inter_Id = "ENTER_BANNER_AD_UNIT_ID_HERE";
  std::string Admob_Rewarded_Id = "ENTER_MREC_AD_UNIT_ID_HERE";
  std::string Admob_AppOpen_Id = "ENTER_MREC_AD_UNIT_ID_HERE";
  BannerPosition bannerPosition = BannerPosition::Bottom;
  BannerSize bannerSize = BannerSize::Banner;

  /// Raised once the start-up is past its consent step, with whether ads may be personalised.
  Event<bool> OnConsentObtained;

  /// Counts the launch and activates AppMetrica. Runs once, before the first scene.
  static void Activate();
  /// Starts the start-up sequence. Its waits have no time-out: offline, or after a failed fetch of the
  /// remote configuration, no ad network starts.
  RoutineHandle Initialize_AdNetworks();

  static bool IsApplovinInitSuccess() { return applovinInitialized; }
  static bool IsAdmobInitSuccess() { return admobInitialized; }
  static bool IsConsentObtained() { return consentObtained; }
  static bool IsInternetAvailable();

  /// Unless bypassed, does nothing until the remote "AdFrequencyTime" has passed since the last one closed.
  void ShowInterstitial(std::string_view placement, bool BypassFrequency);
  /// Ask through `Controller::RewardedVideo`, which also takes the result.
  void ShowRewardedAd();
  static void ResetAdTimers();

  /// Before the mediation network is initialised these two do nothing, now or later.
  void ShowBanner();
  void HideBanner();
  void ToggleBannerVisibility();
  void DestroyBanner();
  bool IsBannerAdAvailable() const { return _isBannerReady; }

  // The start-up sets up neither of these two formats: whoever wants one initialises it first.
  void InitializeMRecAds();
  void ShowMREC();
  void HideMREC();
  void ToggleMRecVisibility();
  void InitializeAppOpen();
  void ShowAppOpenAd(std::string_view placement);
  void OnAppOpenDismissedEvent();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

  Routine Initialize();
  Routine Retry_Consent();
  Routine InitAppLovin();
  void OnConsentObtainedMethod(bool isPersonalized);
  void HandConsentToMediation();
  void OnMediationInitialized();

  void InitializeInterstitialAds();
  static bool CanShowInterstitial();
  void LoadInterstitial();
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed(const services::Error& error);
  void OnInterstitialDisplayFailed(const services::Error& error);
  void OnInterstitialHidden(const services::MediatedAd& ad);
  void OnInterstitialPaid(const services::MediatedAd& ad);

  void InitializeRewardedAds();
  void LoadRewardedAd();
  void OnRewardedLoaded();
  void OnRewardedLoadFailed(const services::Error& error);
  void OnRewardedDisplayFailed(const services::Error& error);
  void OnRewardedHidden();
  void OnRewardReceived();
  void OnRewardedPaid(const services::MediatedAd& ad);

  void InitializeBannerAds();
  void OnBannerLoaded();
  void OnBannerGone() { _isBannerReady = false; }
  void OnBannerPaid(const services::MediatedAd& ad);
  void OnAppOpenPaid(const services::MediatedAd& ad);

  static inline PerRun<bool> applovinInitialized;
  static inline PerRun<bool> admobInitialized;
  static inline PerRun<bool> consentObtained;
  static inline PerRun<float> AdFrequencyTime;  ///< Game time since the last interstitial closed.
  static inline PerRun<float> adLoadTimer;

  bool mediationHasConsentFlag = false;
  /// The next resume of the application is the return from an ad of ours.
  bool isInterstialAdPresent = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool _isBannerReady = false;
  bool _isBannerShowing = false;
  bool isMRecShowing = false;
};

}  // namespace game
