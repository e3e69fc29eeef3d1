/*
 * Fetches the review information ahead of time and spends it on the next submit; when the launch
 * fails, the store page opens instead.
 */
#include "game/monetization/review/rate_us_pop_up.h"

#include "engine/device/device.h"
#include "game/core/player_prefs_controller.h"
#include "game/monetization/publisher_settings.h"

namespace game {

void RateUsPopUp::Submit() {
  Start(LaunchReview());
  PlayerPrefsController::isGameRated();
}

void RateUsPopUp::RateAndReview() { fetch = Start(InitReview()); }

Routine RateUsPopUp::InitReview() {
  if (!_reviewManager) _reviewManager = services::Review().CreateClient();
  const auto request = _reviewManager->RequestFlow();
  while (!request->isDone) co_await NextFrame();
  if (!request->error) _playReviewInfo = request->info;
}

Routine RateUsPopUp::LaunchReview() {
  // The early fetch has not delivered, or the last launch used its result up. Stopping it keeps
  // two requests from running side by side.
  if (!_playReviewInfo) {
    fetch.Stop();
    co_await InitReview();
  }
  const auto launch = _reviewManager->LaunchFlow(_playReviewInfo);
  while (!launch->isDone) co_await NextFrame();
  // Used once, so the next submit fetches afresh.
  _playReviewInfo.reset();
  if (launch->error) DirectlyOpen();
}

void RateUsPopUp::DirectlyOpen() {
  OpenUrl(Publisher().storeUrl + "store/apps/details?id=" + ThisDevice().ApplicationId());
}

}  // namespace game
