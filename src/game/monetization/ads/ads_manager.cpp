/*
 * Serves the mediation network's ads and passes interstitial and rewarded requests on to AdMob
 * when mediation has none ready. Each of these two formats runs in a loop: its initialiser
 * subscribes the handlers and starts the first load, a failed load is retried after a growing
 * delay, and a dismissed ad starts the next load. The placement name is shared with AdMob and
 * labels the revenue of full-screen ads. Two timers space out interstitials and recheck that one
 * is loaded, while a flag per network tells a return from an ad apart from a real resume.
 */
#include "game/monetization/ads/ads_manager.h"

#include "game/core/controller.h"
#include "game/monetization/ads/ad_mob.h"
#include "game/monetization/analytics/analytics_manager.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/bool_text.h"
#include "game/monetization/remoteconfig/remote_config_manager.h"
#include "services/mediation.h"
#include "services/toasts.h"

namespace game {
namespace {

using services::Error;
using services::MediatedAd;
using services::Mediation;

constexpr int kMostRetryDoublings = 6;
constexpr std::string_view kResumePlacement = "appopen";
constexpr const char* kBannerPlacement = "adaptive";

// The instance is dereferenced unchecked, so the analytics component must exist before the first
// ad event.
AnalyticsManagerBrix& Facade() { return *AnalyticsManagerBrix::instance; }

/// 2, 4, 8, 16, 32 and from then on 64 seconds.
float RetryDelay(int failuresInARow) {
  // The third failure in a row gives 1 << 3, or 8 seconds. The cap holds the wait at 64 and also
  // keeps a long run of failures from shifting past the width of an int.
  return static_cast<float>(1 << std::min(failuresInARow, kMostRetryDoublings));
}

// The revenue is passed on as it stands, whereas AdMob::ReportRevenue first converts from micros.
// The network name comes from the ad itself, since mediation can fill a request from different
// networks.
void ReportRevenue(AdFormat format, const MediatedAd& ad, const std::string& placement) {
  AnalyticsManager::ReportAdRevenue(
      {format, AdPlatforms::APPLOVIN, ad.networkName, ad.adUnitId, kRevenueCurrency, ad.revenue, placement});
}

void Toggle(services::MediatedViewFormat& format, const std::string& unit, bool& isShowing) {
  isShowing ? format.Hide(unit) : format.Show(unit);
  isShowing = !isShowing;
}

}  // namespace

void AdsManager::OnFrame() {
  *adLoadTimer += Time::Delta();
  // Runs alongside the delayed retries, so with the default threshold of 10 a new load can be
  // asked for before a 64-second retry is due.
  if (adLoadTimer >= adLoadThreshold) {
    adLoadTimer = 0;
    LoadInterstitial();
  }
  *AdFrequencyTime += Time::Delta();
}

void AdsManager::OnApplicationPause(bool paused) {
  if (paused) return;
  // Both flags are cleared on each resume, before either is tested. Folding the exchanges into the
  // condition would skip the second whenever the first is true, and a flag left standing would
  // suppress the interstitial of a later, real resume.
  const bool backFromFirstNetwork = std::exchange(isInterstialAdPresent, false);
  const bool backFromSecondNetwork = std::exchange(AdMob::Instance->isInterstialAdPresent, false);
  if (!backFromFirstNetwork && !backFromSecondNetwork) ShowInterstitial(kResumePlacement, true);
}

void AdsManager::ResetAdTimers() {
  AdFrequencyTime = 0;
  adLoadTimer = 0;
}

// Interstitials

void AdsManager::InitializeInterstitialAds() {
  auto& format = Mediation().Interstitial();
  format.onLoaded.Add(this, &AdsManager::OnInterstitialLoaded);
  format.onLoadFailed.Add(this, &AdsManager::OnInterstitialLoadFailed);
  format.onDisplayFailed.Add(this, &AdsManager::OnInterstitialDisplayFailed);
  format.onHidden.Add(this, &AdsManager::OnInterstitialHidden);
  format.onRevenuePaid.Add(this, &AdsManager::OnInterstitialPaid);
  Facade().CustomOtherEvent("Max_Inter_Init");
  LoadInterstitial();
}

bool AdsManager::CanShowInterstitial() {
  // With a remote value of 30, a call 29 seconds after the last close is refused and one at 30
  // passes. ResetAdTimers starts the count again.
  return AdFrequencyTime >= RemoteConfigManager::GetFloat(RCKeys::AdFrequencyTime);
}

void AdsManager::ShowInterstitial(std::string_view placement, bool BypassFrequency) {
  // Checked before the placement is stored, so a refused call leaves the label of earlier ads
  // untouched.
  if (!BypassFrequency && !CanShowInterstitial()) return;
  ad_placement_name = std::string(placement);
  if (Mediation().Interstitial().IsReady(InterstitialAdUnitId)) {
    // Must be up before the ad interrupts the game, since the resume afterwards consumes it in
    // OnApplicationPause.
    isInterstialAdPresent = true;
    Mediation().Interstitial().Show(InterstitialAdUnitId);
    Facade().GA_MaxInterShowEvent();
  } else {
    Facade().GA_MaxInterFailEvent();
    // The second network does not repeat the frequency check, and it raises its own flag if it
    // does show an ad.
    AdMob::Instance->ShowInterstitial();
  }
}

void AdsManager::LoadInterstitial() {
  auto& format = Mediation().Interstitial();
  // The frame timer, the retries and the closing handler can all end up here, so an ad that is
  // already loaded must not be requested again.
  if (!format.IsReady(InterstitialAdUnitId)) format.Load(InterstitialAdUnitId);
}

void AdsManager::OnInterstitialLoaded() {
  Facade().GA_MaxInterLoadEvent();
  // Ends the run of failures, so the next failed load waits 2 seconds again.
  interstitialRetryAttempt = 0;
}

void AdsManager::OnInterstitialLoadFailed(const Error& error) {
  Log::Info("Interstitial failed to load with error code: {}", error.ToString());
  Facade().AdLoadFailed(error.code, AnalyticsManagerBrix::AdFormat::Interstitial);
  // The counter is raised before the delay is computed: the first failure waits 2 seconds, the
  // second 4.
  Invoke(&AdsManager::LoadInterstitial, RetryDelay(++interstitialRetryAttempt));
}

void AdsManager::OnInterstitialDisplayFailed(const Error& error) {
  Log::Info("Interstitial failed to display with error code: {}", error.ToString());
  // A failed display retries at once and leaves the failure counter alone; only failed loads back
  // off.
  LoadInterstitial();
}

void AdsManager::OnInterstitialHidden(const MediatedAd& ad) {
  Log::Info("Interstitial dismissed_{}", ad.ToString());
  // Spacing is measured from the moment an interstitial closes, not from when it opened.
  // Dismissing a rewarded ad in OnRewardedHidden does not restart it.
  ResetAdTimers();
  LoadInterstitial();
}

void AdsManager::OnInterstitialPaid(const MediatedAd& ad) {
  Facade().InterstitialEvent("Inter_Comp");
  ReportRevenue(AdFormat::Interstitial, ad, ad_placement_name);
}

// Rewarded ads

void AdsManager::InitializeRewardedAds() {
  auto& format = Mediation().Rewarded();
  format.onLoaded.Add(this, &AdsManager::OnRewardedLoaded);
  format.onLoadFailed.Add(this, &AdsManager::OnRewardedLoadFailed);
  format.onDisplayFailed.Add(this, &AdsManager::OnRewardedDisplayFailed);
  format.onHidden.Add(this, &AdsManager::OnRewardedHidden);
  format.onRewardReceived.Add(this, &AdsManager::OnRewardReceived);
  format.onRevenuePaid.Add(this, &AdsManager::OnRewardedPaid);
  LoadRewardedAd();
}

void AdsManager::ShowRewardedAd() {
  if (Mediation().Rewarded().IsReady(RewardedAdUnitId)) {
    isInterstialAdPresent = true;
    Mediation().Rewarded().Show(RewardedAdUnitId);
    Facade().GA_MaxRewardedShowEvent();
  } else {
    Facade().GA_MaxRewardedFailEvent();
    services::Toast().Show("Rewarded ad not loaded", services::ToastLength::Short);
    // AdMob reports through the same Controller::ActionVideo, so the controller need not know
    // which network served the ad. If AdMob has none either, no result follows this call.
    AdMob::Instance->ShowRewardedAdmob();
  }
}

// Has no readiness check, unlike LoadInterstitial, because its callers run at initialisation or
// after an ad has failed or been dismissed.
void AdsManager::LoadRewardedAd() { Mediation().Rewarded().Load(RewardedAdUnitId); }

void AdsManager::OnRewardedLoaded() {
  Facade().GA_MaxRewardedLoadEvent();
  Log::Info("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
}

void AdsManager::OnRewardedLoadFailed(const Error& error) {
  Facade().AdLoadFailed(error.code, AnalyticsManagerBrix::AdFormat::Rewarded);
  Log::Info("Rewarded ad failed to load with error code: {}", error.ToString());
  Invoke(&AdsManager::LoadRewardedAd, RetryDelay(++rewardedRetryAttempt));
}

void AdsManager::OnRewardedDisplayFailed(const Error& error) {
  Log::Info("Rewarded ad failed to display with error code: {}", error.ToString());
  LoadRewardedAd();
}

// Only prepares the next ad. The reward arrives separately in OnRewardReceived, so dismissing an
// ad before the network grants it gives the player nothing.
void AdsManager::OnRewardedHidden() {
  Log::Info("Rewarded ad dismissed");
  LoadRewardedAd();
}

void AdsManager::OnRewardReceived() {
  Controller::ActionVideo(true);
  Log::Info("Rewarded ad received reward");
}

void AdsManager::OnRewardedPaid(const MediatedAd& ad) {
  Facade().VideoEvent("Rewarded_Comp");
  // ShowRewardedAd takes no placement, so the record carries whatever name was stored last,
  // possibly that of an interstitial.
  ReportRevenue(AdFormat::Rewarded, ad, ad_placement_name);
}

// The banner

void AdsManager::InitializeBannerAds() {
  Log::Info("InitializeBannerAds Max");
  auto& format = Mediation().Banner();
  // Creates the banner without showing it; ShowBanner does that once the network is initialised.
  format.Create(simpleBannerAdUnitId, services::AdPosition::Bottom);
  format.SetBackgroundColor(simpleBannerAdUnitId, kClear);
  format.onLoaded.Add(this, &AdsManager::OnBannerLoaded);
  format.onLoadFailed.Add(this, &AdsManager::OnBannerGone);
  // A collapse counts like a failed load: IsBannerAdAvailable reports false until the next
  // onLoaded.
  format.onCollapsed.Add(this, &AdsManager::OnBannerGone);
  format.onRevenuePaid.Add(this, &AdsManager::OnBannerPaid);
}

void AdsManager::ShowBanner() {
  if (IsApplovinInitSuccess()) Mediation().Banner().Show(simpleBannerAdUnitId);
}

void AdsManager::HideBanner() {
  if (IsApplovinInitSuccess()) Mediation().Banner().Hide(simpleBannerAdUnitId);
}

void AdsManager::ToggleBannerVisibility() {
  Toggle(Mediation().Banner(), simpleBannerAdUnitId, _isBannerShowing);
}

void AdsManager::DestroyBanner() {
  _isBannerReady = false;
  Mediation().Banner().Destroy(simpleBannerAdUnitId);
}

void AdsManager::OnBannerLoaded() {
  // Logs the flag as it was before this load, which tells a first load from a refresh.
  Log::Info("Max banner is loaded{}", BoolText(_isBannerReady));
  _isBannerReady = true;
}

// Uses a fixed placement because the stored name belongs to the full-screen ad asked for last,
// which has nothing to do with the banner.
void AdsManager::OnBannerPaid(const MediatedAd& ad) { ReportRevenue(AdFormat::Banner, ad, kBannerPlacement); }

// The rectangle and the app-open ad

void AdsManager::InitializeMRecAds() {
  Mediation().MRec().Create(MRecAdUnitId, services::AdPosition::TopLeft);
}
void AdsManager::ShowMREC() { Mediation().MRec().Show(MRecAdUnitId); }
void AdsManager::HideMREC() { Mediation().MRec().Hide(MRecAdUnitId); }
void AdsManager::ToggleMRecVisibility() { Toggle(Mediation().MRec(), MRecAdUnitId, isMRecShowing); }

// No handler is attached for failed loads, so after one the next attempt comes from ShowAppOpenAd.
void AdsManager::InitializeAppOpen() {
  auto& format = Mediation().AppOpen();
  format.onHidden.Add(this, &AdsManager::OnAppOpenDismissedEvent);
  format.onRevenuePaid.Add(this, &AdsManager::OnAppOpenPaid);
  format.Load(AppOpenAdUnitId);
}

void AdsManager::ShowAppOpenAd(std::string_view placement) {
  ad_placement_name = std::string(placement);
  if (!IsApplovinInitSuccess()) return;
  auto& format = Mediation().AppOpen();
  // A call that finds no ad only starts a load, and the banner stays as it is. The ad is there for
  // a later call.
  if (!format.IsReady(AppOpenAdUnitId)) return format.Load(AppOpenAdUnitId);
  HideBanner();
  format.Show(AppOpenAdUnitId);
}

// Brings back the banner that ShowAppOpenAd hid, then loads the ad for the next call.
void AdsManager::OnAppOpenDismissedEvent() {
  Instance->ShowBanner();
  Mediation().AppOpen().Load(AppOpenAdUnitId);
}

void AdsManager::OnAppOpenPaid(const MediatedAd& ad) {
  ReportRevenue(AdFormat::AppOpen, ad, ad_placement_name);
}

}  // namespace game
