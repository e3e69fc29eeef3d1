/*
 * Builds the panel that asks for a rating, with its listener on the screen itself. The five stars
 * are added from left to right, so a star's place in the listener's list equals the index that its
 * click reports.
 */
#include <fmt/core.h>

#include "content/screens/panels.h"
#include "game/core/level_complete.h"
#include "game/monetization/review/rate_us_panel_event_listener.h"

namespace content {
namespace {

using Listener = game::RateUsPanelEventListener;

constexpr int kStars = 5;

void AddStar(Object& row, Listener& listener, int index) {
  const std::string name = fmt::format("Star{}Button", index + 1);
  Image& socket = AddImage(row, name, At(kMiddle, {}, {148, 148}), "star", Color::Hex(0xD5D9EA));
  // A plain button, since the listener reports the choice itself.
  MakeButton(socket).onClick.Add(listener,
                                 [listener = Ref(&listener), index] { listener->EnableStars(index); });
  // Lies over the gray socket and fills it, so that switching it on or off lights or dims the star
  // without touching the button.
  Object& lit = AddImage(socket.Host(), "Lit", Stretched(), "star", kReward).Host();
  // Lit together, the stars pop up one after another: the first at once, the fifth after 4 * 0.04
  // = 0.16 seconds.
  PopInWhenShown(lit, index * 0.04f);
  listener.stars.push_back(lit);
}

}  // namespace

Object& AddRateUs(Object& parent, game::LevelComplete& levelComplete) {
  Object& screen = AddScreen(parent, "RateUsPanel", kShade);
  auto& listener = screen.Add<Listener>();
  listener.LevelComplete = levelComplete;
  listener.panel = AddRect(screen, "Slider");

  Object& card = AddCard(*listener.panel, "HAVING FUN?", {900, 740}, kGo);
  AddParagraph(card, "Question", At(kTop, {0, -210}, {760, 160}),
               "Ten cases closed, detective!\nHow do you rate Plainsight?", 56);
  Object& row = AddRect(card, "Stars", At(kMiddle, {0, -20}, {}));
  row.Add<Row>().spacing = 8;
  for (int index = 0; index < kStars; ++index) AddStar(row, listener, index);
  AddTextButton(card, "NotNowButton", At(kBottom, {0, 140}, {440, 144}), "Not now", kOff)
      .onClick.Add(listener, &Listener::OnCrossClick);
  return screen;
}

}  // namespace content
