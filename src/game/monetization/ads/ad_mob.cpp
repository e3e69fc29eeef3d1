/*
 * Loads, shows and reports AdMob's full-screen ads, which AdsManager falls back on when mediation
 * has none ready. A request goes through Load, which hands a successful result to the format's own
 * loaded handler; that stores the ad and attaches its logging, revenue and closing handlers.
 * Interstitial, rewarded and app-open ads request their successor when they close, while the
 * rewarded interstitial waits for its caller. InitAdmob comes first, since it starts the service
 * and the first two loads. Revenue records take their placement from AdsManager, whose resume
 * handling reads isInterstialAdPresent.
 */
#include "game/monetization/ads/ad_mob.h"

#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "game/core/controller.h"
#include "game/monetization/ads/ads_manager.h"
#include "game/monetization/analytics/analytics_manager.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/publisher_settings.h"
#include "game/monetization/remoteconfig/remote_config_manager.h"
#include "services/toasts.h"

namespace game {
namespace {

using services::AdAction;
using services::AdValue;
using services::FullScreenFormat;
using services::MaybeError;

// The instance is dereferenced unchecked, so the analytics component must exist before an ad is
// shown or paid.
AnalyticsManagerBrix& Facade() { return *AnalyticsManagerBrix::instance; }

}  // namespace

void AdMob::OnCreate() {
  if (!Instance) Instance = this;
  Scenes::KeepAcrossLoads(Host());
}

void AdMob::OnFirstFrame() {
  services::AdMob().SetPauseOnBackground(true);
  ComputeBannerSetups();
  // Devices listed here are served test ads, so trying the game on them produces no real
  // impressions.
  services::AdMob().SetRequestConfiguration(
      {.testDeviceIds = {kSimulatorDeviceId, Publisher().adTestDeviceId},
       .childDirected = services::ChildDirectedTreatment::Unspecified});
}

void AdMob::InitAdmob() {
  const auto requestAds = [this] {
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
  };
  const auto onComplete = [this, requestAds] {
    PrintStatus("Initialization complete.");
    // The completion callback may arrive on another thread, so the first requests are queued for
    // the main one. OnAdmobInitSuccess is raised without waiting for them, so its listeners cannot
    // count on a loaded ad.
    services::AdMob().RunOnMainThread({this, requestAds});
    AdsManager::OnAdmobInitSuccess();
  };
  services::AdMob().Initialize({this, onComplete});
}

void AdMob::OpenAdInspector() {
  const auto onClosed = [](const MaybeError& error) {
    PrintStatus(error ? "Ad inspector failed to open with error: " + error->ToString()
                      : "Ad inspector opened successfully.");
  };
  services::AdMob().OpenAdInspector({this, onClosed});
}

// Interstitials

void AdMob::RequestAndLoadInterstitialAd() {
  PrintStatus("Requesting Interstitial ad.");
  DestroyInterstitialAd();
  Load(FullScreenFormat::Interstitial, interstitialID, "Interstitial",
       [this](Ad ad) { OnInterstitialLoaded(ad); });
}

// An interstitial can be shown only once, so the handlers are attached afresh to each loaded ad
// and the closing one requests the next.
void AdMob::OnInterstitialLoaded(Ad ad) {
  PrintStatus("Interstitial ad loaded.");
  interstitialAd = ad;
  LogOn(ad->onOpened, "Interstitial ad opening.");
  LogEngagement(*ad, "Interstitial");
  LogOn(ad->onFailedToShow, "Interstitial ad failed to show with error: ");
  ad->onClosed.Add(this, [this] {
    PrintStatus("Interstitial ad closed.");
    // Both networks share one spacing rule: with a remote AdFrequencyTime of 30, closing this ad
    // also holds back AdsManager's unbypassed interstitials for 30 seconds of game time.
    AdsManager::ResetAdTimers();
    RequestAndLoadInterstitialAd();
  });
  ad->onPaid.Add(this, [this](const AdValue& value) {
    LogPaid("Interstitial", value);
    ReportRevenue(AdFormat::Interstitial, interstitialID, value);
    Facade().InterstitialEvent("Inter_Comp");
  });
}

void AdMob::ShowInterstitial() {
  if (interstitialAd && interstitialAd->CanShow()) {
    // Raised before Show because the ad interrupts the game, and the resume that follows reads the
    // flag. Without it, AdsManager::OnApplicationPause would put another interstitial right behind
    // this one.
    isInterstialAdPresent = true;
    interstitialAd->Show({});
    Facade().GA_AdmobInterShowEvent();
  } else {
    Facade().GA_AdmobInterFailEvent();
    // The ad requested here serves a later call; nothing is shown for this one.
    RequestAndLoadInterstitialAd();
    PrintStatus("Interstitial ad is not ready yet.");
  }
}

void AdMob::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();
}

// Rewarded ads

void AdMob::RequestAndLoadRewardedAd() {
  ReportRewardedAdEvent(AdAction::Request);
  PrintStatus("Requesting Rewarded ad.");
  Load(FullScreenFormat::Rewarded, rewardedID, "Rewarded", [this](Ad ad) { OnRewardedLoaded(ad); });
}

void AdMob::OnRewardedLoaded(Ad ad) {
  PrintStatus("Rewarded ad loaded.");
  ReportRewardedAdEvent(AdAction::Loaded);
  rewardedAd = ad;
  LogOn(ad->onOpened, "Rewarded ad opening.");
  LogEngagement(*ad, "Rewarded");
  ad->onClicked.Add(this, [this] { ReportRewardedAdEvent(AdAction::Clicked); });
  ad->onFailedToShow.Add(this, [this](const services::Error& error) {
    ReportRewardedAdEvent(AdAction::FailedShow);
    PrintStatus("Rewarded ad failed to show with error: " + error.message);
  });
  ad->onClosed.Add(this, [this] {
    Controller::ActionVideo(true);
    RequestAndLoadRewardedAd();
    PrintStatus("Rewarded ad closed.");
    ReportRewardedAdEvent(AdAction::RewardReceived);
  });
  ad->onPaid.Add(this, [this](const AdValue& value) {
    LogPaid("Rewarded", value);
    ReportRevenue(AdFormat::Rewarded, rewardedID, value);
  });
}

void AdMob::ShowRewardedAdmob() {
  // Without an ad the player sees only the message and the controller gets no result. The load
  // started here serves a later attempt.
  if (!rewardedAd) {
    Facade().GA_AdmobRewardedFailEvent();
    services::Toast().Show("Reward is not Loaded yet", services::ToastLength::Short);
    return RequestAndLoadRewardedAd();
  }
  // Hands the game nothing itself: Controller::ActionVideo is called from the onClosed handler
  // attached in OnRewardedLoaded.
  const auto onReward = [this](double amount) {
    isInterstialAdPresent = true;
    PrintStatus(fmt::format("Rewarded ad granted a reward: {}", amount));
    Facade().GA_AdmobRewardedShowEvent();
  };
  rewardedAd->Show({this, onReward});
}

// Gives the rewarded ad's steps, from request to closing, the same type, platform and unit. The
// rewarded interstitial does not report through here.
void AdMob::ReportRewardedAdEvent(AdAction action) const {
  services::GameAnalytics().AdEvent(action, services::AdType::RewardedVideo, AdPlatforms::ADMOB, rewardedID);
}

// Rewarded interstitials

void AdMob::RequestAndLoadRewardedInterstitialAd() {
  PrintStatus("Requesting Rewarded Interstitial ad.");
  // The unit is copied at request time, so the revenue record names the unit this ad came from
  // even if rewardedID is overwritten before the payment arrives.
  Load(FullScreenFormat::RewardedInterstitial, rewardedID, "Rewarded interstitial",
       [this, unit = rewardedID](Ad ad) { OnRewardedInterstitialLoaded(ad, unit); });
}

void AdMob::OnRewardedInterstitialLoaded(Ad ad, const std::string& unit) {
  PrintStatus("Rewarded interstitial ad loaded.");
  rewardedInterstitialAd = ad;
  LogOn(ad->onOpened, "Rewarded interstitial ad opening.");
  LogOn(ad->onClosed, "Rewarded interstitial ad closed.");
  LogEngagement(*ad, "Rewarded interstitial");
  LogOn(ad->onFailedToShow, "Rewarded interstitial ad failed to show with error: ");
  ad->onPaid.Add(this, [unit](const AdValue& value) {
    LogPaid("Rewarded interstitial", value);
    ReportRevenue(AdFormat::Rewarded, unit, value);
  });
}

void AdMob::ShowRewardedInterstitialAd() {
  // Unlike ShowInterstitial and ShowRewardedAdmob, this starts no load when the ad is missing, and
  // closing one only logs. The caller must request a new ad before each show.
  if (!rewardedInterstitialAd) return PrintStatus("Rewarded interstitial ad is not ready yet.");
  const auto onReward = [](double amount) {
    PrintStatus(fmt::format("Rewarded interstitial granded a reward: {}", amount));
  };
  rewardedInterstitialAd->Show({this, onReward});
}

// The app-open ad

void AdMob::RequestAndLoadAppOpenAd() {
  if (!RemoteConfigManager::GetBool(RCKeys::ShowAppOpen)) return;
  PrintStatus("Requesting App Open ad.");
  DestroyAppOpenAd();
  Load(FullScreenFormat::AppOpen, appOpenID, "App open",
       [this, unit = appOpenID](Ad ad) { OnAppOpenLoaded(ad, unit); });
}

void AdMob::OnAppOpenLoaded(Ad ad, const std::string& unit) {
  PrintStatus("App Open ad loaded. Please background the app and return.");
  appOpenAd = ad;
  // An ad loaded at 09:00 can be shown until just before 13:00. From then on IsAppOpenAdAvailable
  // refuses it, even if the service would still show it.
  appOpenExpireTime = ThisDevice().WallClock() + APPOPEN_TIMEOUT;
  LogOn(ad->onOpened, "App open ad opened.");
  LogEngagement(*ad, "App open");
  LogOn(ad->onFailedToShow, "App open ad failed to show with error: ");
  ad->onClosed.Add(this, [this] {
    PrintStatus("App open ad closed.");
    // Undoes the AdsManager::HideBanner call made by ShowAppOpenAd.
    AdsManager::Instance->ShowBanner();
    RequestAndLoadAppOpenAd();
  });
  ad->onPaid.Add(this, [unit](const AdValue& value) {
    ReportRevenue(AdFormat::AppOpen, unit, value);
    LogPaid("App open", value);
  });
}

bool AdMob::IsAppOpenAdAvailable() const {
  return appOpenAd && appOpenAd->CanShow() && ThisDevice().WallClock() < appOpenExpireTime;
}

void AdMob::ShowAppOpenAd(std::string_view placement) {
  // Recorded ahead of the checks, so a call that shows nothing still changes the placement that
  // later revenue records carry. No load is started here for a missing or expired ad.
  AdsManager::ad_placement_name = std::string(placement);
  if (!RemoteConfigManager::GetBool(RCKeys::ShowAppOpen) || !IsAppOpenAdAvailable()) return;
  appOpenAd->Show({});
  HideBanner();
  AdsManager::Instance->HideBanner();
}

void AdMob::DestroyAppOpenAd() {
  // The field is emptied before the ad is destroyed, so IsAppOpenAdAvailable reports false until a
  // new one loads, and a repeated call does nothing.
  if (const Ad ad = std::exchange(appOpenAd, nullptr)) ad->Destroy();
}

// What the formats share

void AdMob::Load(FullScreenFormat format, const std::string& unit, std::string_view name,
                 std::function<void(Ad)> onLoaded) {
  // The name is copied into a string because the load finishes after Load has returned, when the
  // caller's view may no longer be valid. An error and a missing ad both end here with a log line,
  // so onLoaded can rely on a non-null ad.
  const auto onComplete = [name = std::string(name), onLoaded](Ad ad, const MaybeError& error) {
    if (error) return PrintStatus(name + " ad failed to load with error: " + error->message);
    if (!ad) return PrintStatus(name + " ad failed to load.");
    onLoaded(ad);
  };
  services::AdMob().Load(format, unit, {this, onComplete});
}

void AdMob::LogOn(Event<>& event, std::string message) {
  event.Add(this, [message] { PrintStatus(message); });
}

// The error's message is appended directly, so the prefix must bring its own separator, as in
// "failed to show with error: ".
void AdMob::LogOn(Event<const services::Error&>& event, std::string prefix) {
  event.Add(this, [prefix](const services::Error& error) { PrintStatus(prefix + error.message); });
}

// Takes the event base that full-screen ads and banner views share, so both can use it. The name
// "App open" gives "App open ad recorded a click."
void AdMob::LogEngagement(services::AdEvents& ad, std::string_view name) {
  LogOn(ad.onImpression, fmt::format("{} ad recorded an impression.", name));
  LogOn(ad.onClicked, fmt::format("{} ad recorded a click.", name));
}

void AdMob::LogPaid(std::string_view name, const AdValue& value) {
  PrintStatus(fmt::format("{} ad received a paid event. (currency: {}, value: {}", name, value.currencyCode,
                          value.micros));
}

void AdMob::ReportRevenue(AdFormat format, const std::string& unit, const AdValue& value) {
  // Amounts arrive in millionths of a currency unit, so 2500 micros stand for 0.0025. The
  // placement is read when the payment arrives, not when the ad was loaded.
  AnalyticsManager::ReportAdRevenue({format, AdPlatforms::ADMOB, "Admob_Native", unit, kRevenueCurrency,
                                     RevenueFromMicros(value.micros), AdsManager::ad_placement_name});
}

}  // namespace game
