/*
 * Sets up the application once, then passes rewarded ad requests to the ad layer and their results
 * back. A request leaves its callback in shared state, where ActionVideo picks it up, so only the
 * latest request can be answered.
 */
#include "game/core/controller.h"

#include "engine/device/device.h"
#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "engine/scene/scenes.h"
#include "game/core/global_constant.h"
#include "game/core/player_prefs_controller.h"
#include "game/core/singleton.h"
#include "game/monetization/ads/ads_manager.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/review/rate_us_pop_up.h"
#include "services/game_analytics.h"

namespace game {
namespace {

constexpr int kTargetFrameRate = 60;

}  // namespace

void Controller::OnCreate() {
  if (!BecomeInstanceOrLeave(Instance, this)) return;
  Scenes::KeepAcrossLoads(Host());
  services::GameAnalytics().Initialize();
  Device& device = ThisDevice();
  if (device.Kind() == PlatformKind::Android) Log::SetEnabled(false);
  device.SetTargetFrameRate(kTargetFrameRate);
  device.KeepScreenAwake();
  rateUsPopUp = Host().GetInChildren<RateUsPopUp>();
}

void Controller::RewardedVideo(Callback<bool> result, const std::string& Placement) {
  // Callback and placement are stored before the ad is shown, so that they are in place whenever
  // the result arrives.
  customActionVideo = std::move(result);
  Prefs().SetString("RewardedAdPlacement", Placement);
  AnalyticsManagerBrix::instance->VideoEvent(Placement);
  AdsManager::ad_placement_name = Placement;
  AdsManager::Instance->ShowRewardedAd();
}

void Controller::ActionVideo(bool value) {
  (*customActionVideo)(value);
  // Only the analytics call is guarded: its failure is logged, while an exception from the
  // callback above reaches the caller.
  try {
    AnalyticsManagerBrix::instance->VideoEvent(value ? "Completed" : "Failed");
  } catch (const std::exception& error) {
    Log::Info("{}", error.what());
  }
}

void Controller::ShowRateUsPanel() {
  // The level must match exactly, so the panel is not offered at later levels.
  if (PlayerPrefsController::GetCurrentLevel() == GlobalConstant::RateUsLevel &&
      PlayerPrefsController::GetIsGameRated() == 0 && rateUsPopUp) {
    rateUsPopUp->Submit();
  }
}

}  // namespace game
