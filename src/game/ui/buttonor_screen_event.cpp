/*
 * Reports its placement through both the FB and the GA event calls, on each click for a button and
 * on each enabling for a screen. With neither flag set it reports nothing.
 */
#include "game/ui/buttonor_screen_event.h"

#include "engine/ui/button.h"
#include "game/monetization/analytics/analytics_manager_brix.h"

namespace game {

void ButtonorScreenEvent::OnEnable() {
  if (isButton) {
    Host().Get<Button>()->onClick.Add(this, &ButtonorScreenEvent::LogAnalyticsEvents);
  } else {
    LogAnalyticsEvents();
  }
}

void ButtonorScreenEvent::OnDisable() {
  // Tests for the button itself, not for `isButton`, so a flag changed while enabled leaves no
  // listener behind.
  if (const auto button = Host().Get<Button>())
    button->onClick.Remove(this, &ButtonorScreenEvent::LogAnalyticsEvents);
}

void ButtonorScreenEvent::LogAnalyticsEvents() {
  const auto analytics = AnalyticsManagerBrix::instance;
  if (isButton) {
    analytics->FB_CustomBtnEvent(PlacementName);
    analytics->GA_CustomBtnEvent(PlacementName);
  } else if (isScreen) {
    analytics->FB_CustomScreenEvent(PlacementName);
    analytics->GA_CustomScreenEvent(PlacementName);
  }
}

}  // namespace game
