// How the orchestrator comes to life and brings the services up.

#include <limits>

#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "game/monetization/ads/ad_mob.h"
#include "game/monetization/ads/ads_manager.h"
#include "game/monetization/ads/monetization_preferences.h"
#include "game/monetization/analytics/analytics_manager.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/analytics/app_metrica_analytics_network.h"
#include "game/monetization/consent/ump_manager.h"
#include "game/monetization/remoteconfig/remote_config_manager.h"
#include "services/mediation.h"

namespace game {
namespace {

// Needs the analytics facade to exist already, as the name goes through its CustomOtherEvent,
// which adds a prefix and sends it to both Firebase and GameAnalytics.
void ReportMilestone(std::string_view name) { AnalyticsManagerBrix::instance->CustomOtherEvent(name); }

}  // namespace

// The new count is saved before AppMetrica starts, so anything that reads SessionCount from then
// on sees this launch included. On a first launch the missing entry reads 0 and 1 is stored.
void AdsManager::Activate() {
  // A save that says the game has run as often as can be counted stays there, rather than overflowing.
  const int runs = MonetizationPreferences::SessionCount.Get();
  MonetizationPreferences::SessionCount.Set(runs < std::numeric_limits<int>::max() ? runs + 1 : runs);
  AppMetricaAnalyticsNetwork::Activate();
}

// Any answer but NotReachable counts as online. No request is sent from here, so true means that
// the device reports a connection, not that a server has answered.
bool AdsManager::IsInternetAvailable() {
  return ThisDevice().InternetReachability() != Reachability::NotReachable;
}

void AdsManager::OnCreate() {
  // The first manager keeps the role while Instance is set; a later one does not replace it.
  if (!Instance) Instance = this;
  Scenes::KeepAcrossLoads(Host());
}

// The wrapper gets its ad unit ids and banner layout here because the start-up launched at the end
// goes on to call InitAdmob. The consent handler is added before that launch too, so the routine
// cannot raise the event ahead of it.
void AdsManager::OnFirstFrame() {
  AdMob& wrapper = *AdMob::Instance;
  wrapper.bannerID = Admob_Banner_Simple;
  wrapper.rectbannerID = Admob_RectBanner_Id;
  wrapper.interstitialID = Admob_Inter_Id;
  wrapper.rewardedID = Admob_Rewarded_Id;
  wrapper.appOpenID = Admob_AppOpen_Id;
  wrapper.bannerPosition = bannerPosition;
  wrapper.bannerSize = bannerSize;

  Instance->OnConsentObtained.Add(this, &AdsManager::OnConsentObtainedMethod);
  Instance->Initialize_AdNetworks();
}

RoutineHandle AdsManager::Initialize_AdNetworks() { return StartTask(this, Initialize()); }

// Runs the start-up strictly in order: connection, analytics hub, remote configuration, consent,
// AppLovin, AdMob. No wait is given a time limit, so a step that does not finish holds back the
// steps after it; a launch without a connection stays at the first wait until one appears.
Routine AdsManager::Initialize() {
  // Both callbacks are set before the first wait, so they are in place when the ad services come
  // to report success.
  OnAdmobInitSuccess = {ThisRun(), [] { admobInitialized = true; }};
  OnApplovinInitSuccess = {ThisRun(), [] { applovinInitialized = true; }};

  co_await WaitUntil(IsInternetAvailable);
  // The hub drops what it is sent before this call, so it starts as soon as there is a connection
  // and does not wait for remote configuration.
  AnalyticsManager::Initialize();
  Log::Info("Internet is available");

  co_await WaitUntil(RemoteConfigManager::IsInitialized);
  ReportMilestone("Internet_Available");

  co_await Retry_Consent();
  ReportMilestone("Consent_Obtained");
  Log::Info("Consent is obtained");
  OnConsentObtained.Raise(UmpManager::HasUserConsent());

  co_await InitAppLovin();
  Log::Info("Applovin is initialized");
  ReportMilestone("Max_Init");

  admob->InitAdmob();
  co_await WaitUntil(IsAdmobInitSuccess);
  Log::Info("Admob is initialized");
  ReportMilestone("Admob_Init");
}

// Starts a consent request, then either returns at once or waits frame by frame until the fetch
// has ended. In the first case the answer arrives later, through onComplete, while the start-up is
// already running on.
Routine AdsManager::Retry_Consent() {
  const auto onComplete = [this](services::ConsentStatus status, const std::string& message) {
    Log::Info("Retry UMP Response | Status : {}, Message : {}", NameOf(status), message);
    // With a status known from an earlier run, the start-up has gone ahead of this answer.
    if (mediationHasConsentFlag) HandConsentToMediation();
  };
  UmpManager::GatherConsent(false, false, {this, onComplete});
  if (!UmpManager::ConsentStillRequired()) co_return;
  while (UmpManager::IsFetching) co_await NextFrame();
}

// Clearing the event makes this a one-time handler and drops its other subscribers as well. The
// argument is ignored because HandConsentToMediation asks UmpManager for the current value.
void AdsManager::OnConsentObtainedMethod(bool /*isPersonalized*/) {
  Instance->OnConsentObtained.Clear();
  consentObtained = true;
}

// The flag records that mediation already holds a value, which tells the callback in Retry_Consent
// to pass on a later answer too.
void AdsManager::HandConsentToMediation() {
  services::Mediation().SetHasUserConsent(UmpManager::HasUserConsent());
  mediationHasConsentFlag = true;
}

// The order matters: the handler must be in place before Initialize can report back, and MAX
// expects the consent flag before it starts.
Routine AdsManager::InitAppLovin() {
  services::Mediation().onInitialized.Add(this, &AdsManager::OnMediationInitialized);
  HandConsentToMediation();
  services::Mediation().Initialize();
  co_await WaitUntil(IsApplovinInitSuccess);
}

// The ad formats are set up before success is signalled, so whatever reacts to that signal finds
// all three prepared.
void AdsManager::OnMediationInitialized() {
  Log::Info("MAX SDK Initialized");
  InitializeInterstitialAds();
  InitializeBannerAds();
  InitializeRewardedAds();
  OnApplovinInitSuccess();
}

}  // namespace game
