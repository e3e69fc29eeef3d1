/*
 * Builds event names from a prefix and the caller's text and sends them to Firebase, GameAnalytics
 * or both. The helpers at the top call those services directly, so these events do not depend on
 * the analytics hub; ProgressionEvent is the one method here that goes through it. Level events
 * for Firebase are dropped until remote configuration is initialised, while the other Firebase
 * events are not held back. Ad events take their placement from state shared with AdsManager.
 */
#include "game/monetization/analytics/analytics_manager_brix.h"

#include "game/monetization/ads/ads_manager.h"
#include "game/monetization/analytics/analytics_manager.h"
#include "game/monetization/remoteconfig/remote_config_manager.h"
#include "services/game_analytics.h"

namespace game {
namespace {

using services::AdAction;
using services::AdType;
using services::GameAnalytics;
using Facade = AnalyticsManagerBrix;

constexpr std::string_view kRewardedPrefix = "ADS_REWARDED_";
constexpr std::string_view kInterstitialPrefix = "ADS_INTER_";
constexpr std::string_view kScreenPrefix = "SCREEN_";
constexpr std::string_view kButtonPrefix = "BTN_";
constexpr std::string_view kOtherPrefix = "Zorvik_Other_";
constexpr std::string_view kPurchasePrefix = "IAP_";

// With the prefix "SCREEN_" and the text "Shop", the event is "SCREEN_Shop" and the log line
// "FB_SCREEN_Shop"; the "FB_" is never part of the event. Firebase limits the length and
// characters of event names and nothing is adjusted here, so callers must pass text that fits.
void ToFirebase(std::string_view prefix, std::string_view text) {
  const std::string name = fmt::format("{}{}", prefix, text);
  services::Analytics().LogEvent(name, {});
  Log::Info("FB_{}", name);
}

void ToGameAnalytics(std::string_view prefix, std::string_view text) {
  GameAnalytics().DesignEvent(fmt::format("{}{}", prefix, text));
}

void ToBoth(std::string_view prefix, std::string_view text) {
  ToFirebase(prefix, text);
  ToGameAnalytics(prefix, text);
}

// No separator is added: "Hard" and 12 give "Hard12", and an empty mode gives "12". A mode name
// that needs a separator must bring its own.
std::string LevelName(std::string_view modeName, int levelNumber) {
  return fmt::format("{}{}", modeName, levelNumber);
}

// Only the log line carries logPrefix. With "Start_" and "Hard12" the event is "Start_Hard12". A
// call made before remote configuration is initialised is lost, not sent later.
void LevelEventToFirebase(std::string_view logPrefix, std::string_view msg, std::string_view level) {
  if (!RemoteConfigManager::IsInitialized()) return;
  const std::string name = fmt::format("{}{}", msg, level);
  services::Analytics().LogEvent(name, {});
  Log::Info("{}{}", logPrefix, name);
}

// The placement is read at the moment of the call, so it must be set before the event is reported;
// a stale value would be sent as it stands.
void InterstitialAdEvent(AdAction action, std::string_view platform) {
  GameAnalytics().AdEvent(action, AdType::Interstitial, platform, *AdsManager::ad_placement_name);
}

void RewardedAdEvent(AdAction action, std::string_view platform) {
  GameAnalytics().AdEvent(action, AdType::RewardedVideo, platform, *AdsManager::ad_placement_name);
}

}  // namespace

std::string_view NameOf(Facade::AdFormat format) {
  // The format's value is the index, so the names must keep the order of AdFormat: Rewarded is 3
  // and picks the fourth entry. There is no range check, so a new format needs its name added at
  // the same position. These texts are sent in GameAnalytics errors and Adjust events.
  constexpr std::string_view kNames[] = {"Banner",  "MREC",     "Interstitial",     "Rewarded",
                                         "AppOpen", "NativeAd", "CollapsibleBanner"};
  return kNames[static_cast<int>(format)];
}

// The newest facade takes over, whereas in AdsManager the first one keeps its place. The old one
// has to be destroyed before instance is overwritten, as the reference to it is gone afterwards.
void Facade::OnCreate() {
  DestroyComponent(instance);
  instance = this;
}

void Facade::VideoEvent(std::string_view placement) { ToBoth(kRewardedPrefix, placement); }
void Facade::FB_VideoEvent(std::string_view placement) { ToFirebase(kRewardedPrefix, placement); }
void Facade::GA_VideoEvent(std::string_view placement) { ToGameAnalytics(kRewardedPrefix, placement); }

void Facade::InterstitialEvent(std::string_view placement) { ToBoth(kInterstitialPrefix, placement); }
void Facade::FB_InterstitialEvent(std::string_view placement) { ToFirebase(kInterstitialPrefix, placement); }
void Facade::GA_InterstitialEvent(std::string_view placement) {
  ToGameAnalytics(kInterstitialPrefix, placement);
}

void Facade::CustomScreenEvent(std::string_view placement) { ToBoth(kScreenPrefix, placement); }
void Facade::FB_CustomScreenEvent(std::string_view placement) { ToFirebase(kScreenPrefix, placement); }
void Facade::GA_CustomScreenEvent(std::string_view placement) { ToGameAnalytics(kScreenPrefix, placement); }

void Facade::CustomBtnEvent(std::string_view placement) { ToBoth(kButtonPrefix, placement); }
void Facade::FB_CustomBtnEvent(std::string_view placement) { ToFirebase(kButtonPrefix, placement); }
void Facade::GA_CustomBtnEvent(std::string_view placement) { ToGameAnalytics(kButtonPrefix, placement); }

void Facade::CustomOtherEvent(std::string_view placement) { ToBoth(kOtherPrefix, placement); }
void Facade::FB_CustomOtherEvent(std::string_view placement) { ToFirebase(kOtherPrefix, placement); }
void Facade::GA_CustomOtherEvent(std::string_view placement) { ToGameAnalytics(kOtherPrefix, placement); }

void Facade::IAPEvent(std::string_view sku) { ToBoth(kPurchasePrefix, sku); }
void Facade::FB_IAPEvent(std::string_view sku) { ToFirebase(kPurchasePrefix, sku); }
void Facade::GA_IAPEvent(std::string_view sku) { ToGameAnalytics(kPurchasePrefix, sku); }

// The parameter is named after the level and its value is the outcome: Id 2 with level 7 sends
// "LVL_7" with "Complete", taken from index 2 - 1. Any Id outside 1 to 3 is dropped, which also
// keeps the index inside the table.
void Facade::ProgressionEvent(int Id, int LevelNumber) {
  constexpr const char* kWords[] = {"Start", "Complete", "Fail"};
  if (Id < kStart || Id > kFail) return;
  AnalyticsManager::SendEvent(AnalyticsEventType::GameData,
                              {{LevelName("LVL_", LevelNumber), kWords[Id - kStart]}});
}

// An empty mode leaves just the number, so "Start_" with level 7 becomes "Start_7".
void Facade::FB_ProgressionEvent(std::string_view msg, int LevelNumber) {
  FB_ModeProgressionEvent(msg, LevelNumber, "");
}

void Facade::FB_ModeProgressionEvent(std::string_view msg, int LevelNumber, std::string_view modeName) {
  LevelEventToFirebase("", msg, LevelName(modeName, LevelNumber));
}

// Sends the same event as FB_ModeProgressionEvent would for the same arguments; only the log line
// differs.
void Facade::FB_ModeLevelAttemptEvent(std::string_view msg, int LevelNumber, std::string_view modeName) {
  LevelEventToFirebase("FB_LevelAttempt :", msg, LevelName(modeName, LevelNumber));
}

void Facade::GA_ProgressionEvent(int Id, std::string_view msg, int LevelNumber) {
  GA_ModeProgressionEvent(Id, msg, LevelNumber, "");
}

// Sends two events: a progression event with the status and level, and a design event named msg
// plus level. The Id is cast to the service's status without a check, so callers must pass kStart,
// kComplete or kFail.
void Facade::GA_ModeProgressionEvent(int Id, std::string_view msg, int LevelNumber,
                                     std::string_view modeName) {
  const std::string level = LevelName(modeName, LevelNumber);
  GameAnalytics().ProgressionEvent(static_cast<services::ProgressionStatus>(Id), level);
  ToGameAnalytics(msg, level);
}

// Sends just the design event, so an attempt does not count as a progression step.
void Facade::GA_ModeLevelAttemptEvent(std::string_view msg, int LevelNumber, std::string_view modeName) {
  ToGameAnalytics(msg, LevelName(modeName, LevelNumber));
}

// Reaches GameAnalytics alone, although its name has no prefix.
void Facade::AdLoadFailed(std::string_view reason, AdFormat adFormat) { GA_AdFailEvent(reason, adFormat); }

// The format and reason become part of the message: Rewarded with "NoFill" gives
// "AdsManager_Rewarded_NoFill".
void Facade::GA_AdFailEvent(std::string_view reason, AdFormat adFormat) {
  GameAnalytics().ErrorEvent(services::ErrorSeverity::Error,
                             fmt::format("AdsManager_{}_{}", NameOf(adFormat), reason));
}

void Facade::GA_MaxInterShowEvent() { InterstitialAdEvent(AdAction::Show, AdPlatforms::APPLOVIN); }
void Facade::GA_MaxInterLoadEvent() { InterstitialAdEvent(AdAction::Loaded, AdPlatforms::APPLOVIN); }
// The fail events of this group mean that an ad could not be shown. A failed load is reported
// through AdLoadFailed.
void Facade::GA_MaxInterFailEvent() { InterstitialAdEvent(AdAction::FailedShow, AdPlatforms::APPLOVIN); }
void Facade::GA_MaxRewardedShowEvent() { RewardedAdEvent(AdAction::Show, AdPlatforms::APPLOVIN); }
void Facade::GA_MaxRewardedLoadEvent() { RewardedAdEvent(AdAction::Loaded, AdPlatforms::APPLOVIN); }
void Facade::GA_MaxRewardedFailEvent() { RewardedAdEvent(AdAction::FailedShow, AdPlatforms::APPLOVIN); }
void Facade::GA_AdmobInterShowEvent() { InterstitialAdEvent(AdAction::Show, AdPlatforms::ADMOB); }
void Facade::GA_AdmobInterFailEvent() { InterstitialAdEvent(AdAction::FailedShow, AdPlatforms::ADMOB); }
void Facade::GA_AdmobRewardedShowEvent() { RewardedAdEvent(AdAction::Show, AdPlatforms::ADMOB); }
void Facade::GA_AdmobRewardedFailEvent() { RewardedAdEvent(AdAction::FailedShow, AdPlatforms::ADMOB); }

}  // namespace game
