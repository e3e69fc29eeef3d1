/*
 * Slides the panel in when the object is enabled, and turns a tapped star into lit stars, an
 * analytics event and, for a high rating, the store's review. A valid tap also schedules the
 * close, which slides the panel out, switches the object off and then tells the level-complete
 * screen.
 */
#include "game/monetization/review/rate_us_panel_event_listener.h"

#include "game/core/level_complete.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/review/in_app_review.h"

namespace game {
namespace {

constexpr float kHiddenY = -1400;
constexpr float kSlideInDuration = 0.5f;
constexpr float kSlideOutDuration = 1;
constexpr float kCloseDelay = 0.5f;
constexpr int kMostStars = 5;
constexpr int kStarsThatLeadToReview = 4;

}  // namespace

void RateUsPanelEventListener::OnCreate() {
  // Read before the first slide moves the panel away, since its y is where each slide-in ends.
  if (panel) initialPosition = panel->LocalPosition();
}

void RateUsPanelEventListener::OnEnable() {
  screenWasTold = false;
  LightStars(0);
  if (panel) PlayBounceTween();
}

void RateUsPanelEventListener::EnableStars(int i) {
  const int rating = i + 1;
  LightStars(rating);
  AnalyticsManagerBrix::instance->CustomBtnEvent(fmt::format("RateUsStar{}", rating));
  // Index 3 makes a rating of 4, which opens the review and closes the prompt half a second later;
  // a rating outside 1 to 5 does neither.
  if (rating < 1 || rating > kMostStars) return;
  if (rating >= kStarsThatLeadToReview) OnRateUs();
  Invoke(&RateUsPanelEventListener::OnCrossClick, kCloseDelay);
}

void RateUsPanelEventListener::OnRateUs() {
  // The review runs on its own component, so that closing this prompt does not cut it short.
  if (InAppReview::Instance) InAppReview::Instance->ShowInGameRating();
}

void RateUsPanelEventListener::OnCrossClick() {
  AnalyticsManagerBrix::instance->CustomBtnEvent("RateUsClose");
  panel ? PlayBounceReverseAndDisable() : Host().SetActive(false);
}

void RateUsPanelEventListener::PlayBounceTween() {
  // Stops a slide-out still under way, which would pull the panel back down.
  bounceTween.Kill();
  panel->SetLocalPosition({0, kHiddenY, 0});
  bounceTween = Tweens().LocalMove(panel, Axis::Y, initialPosition.y, kSlideInDuration).With(Playforward);
}

void RateUsPanelEventListener::PlayBounceReverseAndDisable() {
  bounceTween.Kill();
  bounceTween = Tweens().LocalMove(panel, Axis::Y, kHiddenY, kSlideOutDuration).With(PlayBackward);
  bounceTween.OnComplete([this] { FinishClosing(); });
}

void RateUsPanelEventListener::LightStars(int count) {
  // A count of 3 lights indices 0 to 2, and 0 puts all of them out.
  for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetActive(star < count);
}

void RateUsPanelEventListener::FinishClosing() {
  Host().SetActive(false);
  // A star tapped late in the slide-out closes the prompt a second time.
  if (!std::exchange(screenWasTold, true)) LevelComplete->RateUsPanelClose();
}

}  // namespace game
