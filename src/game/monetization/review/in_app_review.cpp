/*
 * Requests the store's review information, launches the review with it and reports the success,
 * polling each step once a frame. An error in either step ends the routine before the report.
 */
#include "game/monetization/review/in_app_review.h"

#include "game/monetization/analytics/analytics_manager_brix.h"

namespace game {

Routine InAppReview::RequestAppReview() {
  _reviewManager = services::Review().CreateClient();
  const auto request = _reviewManager->RequestFlow();
  while (!request->isDone) co_await NextFrame();
  if (request->error) co_return;

  const auto launch = _reviewManager->LaunchFlow(request->info);
  while (!launch->isDone) co_await NextFrame();
  if (launch->error) co_return;

  Log::Info("In app Review Successfull!");
  AnalyticsManagerBrix::instance->CustomOtherEvent("InAppReview");
}

}  // namespace game
