/*
 * Supplies the buttons, cards, badges and small animations from which the screens are put
 * together. Buttons are layered: a dark lip holds the click, a brighter face lies on it, and icon
 * or caption come last. Animations and refreshes hang on components that follow the object's
 * visibility, so callers need not start or stop them. Children are looked up by name, so "Face"
 * and "Icon" are part of the contract.
 */
#include "content/screens/widgets.h"

#include "game/ui/buttonor_screen_event.h"
#include "game/ui/custom_button_behaviour.h"

namespace content {
namespace {

using Feedback = game::CustomButtonBehaviour;

constexpr float kLip = 14;
constexpr float kLargestCorner = 60;

class VisibilityHook : public Component {
 public:
  explicit VisibilityHook(std::function<void(bool)> handler) : handler(std::move(handler)) {}

 private:
  void OnEnable() override { handler(true); }
  void OnDisable() override { handler(false); }

  std::function<void(bool)> handler;
};

// Runs late in the frame, so that it picks up what changed earlier in the same frame.
class RefreshHook : public Component {
 public:
  explicit RefreshHook(std::function<void()> refresh) : refresh(std::move(refresh)) {}

 private:
  void OnLateFrame() override { refresh(); }

  std::function<void()> refresh;
};

// The alpha is put back after the multiplication, so a darker shade is no more transparent than
// the colour it came from.
Color Darker(Color color, float share = 0.74f) { return (color * share).WithAlpha(color.a); }

/// "PauseButton" is reported as "Pause".
game::ButtonorScreenEvent& AddReporter(Object& object, std::string_view suffix) {
  auto& reporter = object.Add<game::ButtonorScreenEvent>();
  // If the suffix does not occur, rfind gives npos and substr keeps the whole name.
  reporter.PlacementName = object.name.substr(0, object.name.rfind(suffix));
  return reporter;
}

/// Makes `lip` the underside of a glossy slab.
void AddFace(Image& lip, Color color) {
  const float radius = lip.corner;
  // Inset by 7 above and below and then raised by 7, the face meets the top edge and leaves 14 of
  // the lip showing underneath.
  Object& face = AddPanel(lip.Host(), "Face", Stretched({0, kLip / 2}, {0, kLip / 2}), color, radius).Host();
  const Place upperPart{{0, 0.64f}, {1, 1}, {0, -5}, {-radius * 0.7f, -10}};
  AddPanel(face, "Gloss", upperPart, kWhite.WithAlpha(0.22f), radius * 0.7f);
}

Label& AddCaption(Object& button, std::string text, float leftInset) {
  const float height = AreaOf(button).size.y;
  // Half the inset goes into the margins and half into the shift, so only the left edge moves.
  // With an inset of 100, the text keeps 130 free on the left and still 30 on the right.
  const Place place = Stretched({30 + leftInset / 2, 20}, {leftInset / 2, kLip / 2});
  return AddLabel(button, "Caption", place, std::move(text), height * 0.48f);
}

}  // namespace

Object& AddScreen(Object& parent, std::string name, Color backdrop) {
  Object& screen = AddBlocker(parent, std::move(name), backdrop).Host();
  // Screens start hidden; whoever opens one switches it on.
  screen.SetActive(false);
  AddReporter(screen, "Panel").isScreen = true;
  return screen;
}

Button& MakeLivelyButton(Graphic& face) {
  Button& button = MakeButton(face);
  face.Host().Add<Feedback>().scalePercentage = 0.96f;
  AddReporter(face.Host(), "Button").isButton = true;
  return button;
}

Button& AddButton(Object& parent, std::string name, const Place& place, Color color) {
  // A button 150 high gets corners of 45, while one 216 high would get 64.8 and is held to 60.
  const float radius = std::min(kLargestCorner, place.size.y * 0.3f);
  Image& lip = AddPanel(parent, std::move(name), place, Darker(color), radius);
  AddFace(lip, color);
  return MakeLivelyButton(lip);
}

void SetButtonColor(Button& button, Color color) {
  // The lip is the button's own image and the face its child, so both must be recoloured to keep
  // the slab's shading.
  button.Host().Get<Image>()->color = Darker(color);
  button.Host().Find("Face")->Get<Image>()->color = color;
}

Button& AddTextButton(Object& parent, std::string name, const Place& place, std::string text, Color color) {
  Button& button = AddButton(parent, std::move(name), place, color);
  AddCaption(button.Host(), std::move(text), 0);
  return button;
}

Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string sprite, Color color,
                      std::string caption) {
  Button& button = AddButton(parent, std::move(name), place, color);
  Object& object = button.Host();
  // A caption needs room below, so the icon moves up. At a height of 216 it keeps about 13 free
  // above and 82 below; without a caption it is centred on the face.
  const Place iconPlace = caption.empty()
                              ? Stretched(place.size * 0.18f, {0, kLip / 2})
                              : Stretched(place.size * Vec2(0.1f, 0.22f), {0, place.size.y * 0.16f});
  Feedback& feedback = *object.Get<Feedback>();
  feedback.animationType = Feedback::ButtonAnimationType::IconWiggle;
  feedback.iconTransform = AddImage(object, "Icon", iconPlace, std::move(sprite)).Host();
  if (!caption.empty()) AddLabel(object, "Caption", Across(kBottom, 50, 56, 12), std::move(caption), 44);
  return button;
}

Button& AddAdButton(Object& parent, std::string name, const Place& place, std::string text, Color color) {
  Button& button = AddButton(parent, std::move(name), place, color);
  const float icon = place.size.y * 0.56f;
  AddImage(button.Host(), "Film", At(kMiddleLeft, {40 + icon / 2, kLip / 2}, {icon, icon}), "film");
  // The film ends at 40 + icon and the text begins at 30 + icon + 24, which leaves 14 between
  // them.
  AddCaption(button.Host(), std::move(text), icon + 24);
  return button;
}

Object& AddRibbon(Object& parent, std::string name, const Place& place, std::string text, Color color) {
  Object& ribbon = AddRect(parent, std::move(name), place);
  const Vec2 tail{170, place.size.y * 0.8f};
  const float drop = -place.size.y * 0.2f;
  AddImage(ribbon, "LeftTail", At(kMiddleLeft, {-15, drop}, tail), "ribbon_tail", Darker(color));
  // The same sprite serves both ends, mirrored here by a negative width.
  AddImage(ribbon, "RightTail", At(kMiddleRight, {15, drop}, tail), "ribbon_tail", Darker(color))
      .Host()
      .SetLocalScale({-1, 1, 1});
  AddFace(AddPanel(ribbon, "Band", Stretched(), Darker(color, 0.6f), 32), color);
  // Replaces the size that AddCaption derives, since a ribbon takes larger letters for its height
  // than a button.
  AddCaption(ribbon, std::move(text), 0).fontSize = place.size.y * 0.58f;
  return ribbon;
}

Object& AddCard(Object& parent, std::string title, Vec2 size, Color ribbonColor) {
  Object& card = AddPanel(parent, "Card", At(kMiddle, {0, 30}, size), Color::Hex(0xD9C3A0), 72).Host();
  AddPanel(card, "Paper", Stretched({0, 10}, {0, 10}), kPaper, 72);
  AddRibbon(card, "Title", At(kTop, {0, 0}, {size.x - 200, 170}), std::move(title), ribbonColor);
  PopInWhenShown(card);
  return card;
}

Label& AddParagraph(Object& parent, std::string name, const Place& place, std::string text, float fontSize) {
  Label& label = AddLabel(parent, std::move(name), place, std::move(text), fontSize, kInk);
  label.outline = 0;
  label.wrap = true;
  return label;
}

Label& AddCashBadge(Object& parent, std::string name) {
  Object& badge =
      AddPanel(parent, std::move(name), At(kTopRight, {-190, -114}, {300, 104}), kShade, 52).Host();
  AddImage(badge, "Icon", At(kMiddleLeft, {36, 0}, {132, 104}), "cash");
  return AddLabel(badge, "Amount", At(kMiddle, {42, 0}, {176, 90}), "0", 66);
}

Image& AddProgressBar(Object& parent, std::string name, const Place& place, Color color) {
  const float radius = place.size.y / 2;
  Object& track = AddPanel(parent, std::move(name), place, kShade, radius).Host();
  // The corner shrinks by as much as the inset, so the ends stay round: a track 42 high has
  // corners of 21, its fill is 22 high with corners of 11.
  Image& fill = AddPanel(track, "Fill", Stretched({10, 10}), color, radius - 10);
  fill.fillAmount = 0;
  return fill;
}

Image& AddRays(Object& parent, const Place& place, Color color) {
  Image& rays = AddImage(parent, "Rays", place, "rays", color);
  WhileShown(rays.Host(), [](TweenMaker tweens, Ref<Object> self) {
    // Turning at an even pace through a full circle, each loop ends where the next begins, without
    // a visible jump.
    return tweens.LocalRotateBy(self, {0, 0, -360}, 40).With(Ease::Linear).Loops(Tween::kForever);
  });
  return rays;
}

void OnVisibility(Object& object, std::function<void(bool)> handler) {
  object.Add<VisibilityHook>(std::move(handler));
}

void WhenShown(Object& object, std::function<void()> handler) {
  OnVisibility(object, [handler = std::move(handler)](bool shown) {
    if (shown) handler();
  });
}

void KeepUpToDate(Object& object, std::function<void()> refresh) {
  object.Add<RefreshHook>(std::move(refresh));
}

void WhileShown(Object& object, std::function<Tween(TweenMaker, Ref<Object>)> make) {
  auto& animation = object.Add<TweenAnimation>();
  animation.playOnEnable = true;
  // The tween is made by a function, not once and for all, so the starting pose can be set anew at
  // each showing. Unscaled time keeps it moving while the game's clock is stopped, as panels need
  // during a pause.
  animation.make = [make = std::move(make), self = Ref(&object)](TweenMaker tweens) {
    return make(tweens, self).Unscaled();
  };
}

void PopInWhenShown(Object& object, float delay) {
  WhileShown(object, [delay](TweenMaker tweens, Ref<Object> self) {
    // Set before the delay begins, so the object stays invisible while it waits. The end scale is
    // one, whatever the object had before.
    self->SetLocalScale(kZero);
    return tweens.Scale(self, kOne, 0.3f).With(Ease::OutBack).Delay(delay);
  });
}

void Breathe(Object& object) {
  WhileShown(object, [](TweenMaker tweens, Ref<Object> self) {
    // The object may have been hidden in mid-breath, so each showing starts again from scale one.
    self->SetLocalScale(kOne);
    return tweens.Scale(self, kOne * 1.05f, 0.7f)
        .With(Ease::InOutSine)
        .Loops(Tween::kForever, LoopType::Yoyo);
  });
}

void Bob(Object& object, Vec2 offset, float seconds) {
  // The resting place is read once, when this is called, so the object must already be in
  // position. Returning to it at each showing keeps interrupted bobs from adding up to a drift.
  WhileShown(object, [=, rest = object.LocalPosition()](TweenMaker tweens, Ref<Object> self) {
    self->SetLocalPosition(rest);
    return tweens.LocalMove(self, rest + Vec3(offset, 0), seconds)
        .With(Ease::InOutSine)
        .Loops(Tween::kForever, LoopType::Yoyo);
  });
}

}  // namespace content
