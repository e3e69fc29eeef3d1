/*
 * Builds the device's plain dialogs and the small widgets they share with the test ads. ShowDialog
 * covers the dialog layer with a blocker, puts a sheet on it that glides up on the device's clock,
 * and adds one button per choice. A press takes the whole dialog away and leaves the choice's
 * handler to the host, which calls it in a later frame.
 */
#include "services/local/dialogs.h"

#include "engine/application.h"

namespace services {

using namespace engine;

namespace {

constexpr Color kAccent = Color::Hex(0x2F8FFF);
constexpr Vec2 kSheetSize{1040, 1060};
constexpr float kSheetCorner = 64;
constexpr float kMargin = 60;
constexpr float kRisePerSecond = 14;

/// Tweens stand still while the game is paused, so the sheet moves on the device's clock.
void Rise(Object& sheet) {
  // The position at the time of the call is taken as the resting place, so the sheet must be
  // placed before this. It then starts a third of its height lower, about 353.
  const float rest = sheet.LocalPosition().y;
  sheet.SetLocalPosition({0, rest - kSheetSize.y / 3, 0});
  Application::onDeviceFrame.Add(sheet, [&sheet, rest](float seconds) {
    // Exponential decay makes the motion independent of the frame rate: two steps of 0.01 seconds
    // shrink the gap just as one of 0.02 does. After 0.1 seconds about a quarter of it is left.
    const float gap = (sheet.LocalPosition().y - rest) * std::exp(-kRisePerSecond * seconds);
    sheet.SetLocalPosition({0, rest + gap, 0});
  });
}

Object& AddSheet(Object& backdrop, const Dialog& dialog) {
  // Half the height plus 20 is 550, which leaves a gap of 20 below the sheet.
  const Place place = At(kBottom, {0, kSheetSize.y / 2 + 20}, kSheetSize);
  Object& sheet = AddPanel(backdrop, "Sheet", place, kWhite, kSheetCorner).Host();
  AddImage(sheet, "Icon", At(kTop, {0, -140}, {170, 170}), dialog.sprite);
  AddPlainText(sheet, "Title", Across(kTop, -290, 100, kMargin), dialog.title, 72, kDeviceInk);
  AddPlainText(sheet, "Text", Across(kTop, -580, 440, kMargin), dialog.text, 48, Color::Hex(0x4C5373)).wrap =
      true;
  Rise(sheet);
  return sheet;
}

}  // namespace

Label& AddPlainText(Object& parent, std::string name, const Place& place, std::string text, float fontSize,
                    Color color) {
  Label& label = AddLabel(parent, std::move(name), place, std::move(text), fontSize, color);
  label.outline = 0;
  return label;
}

Button& AddPillButton(Object& parent, std::string name, const Place& place, std::string text, Color color) {
  Image& face = AddPanel(parent, std::move(name), place, color, place.size.y / 2);
  AddPlainText(face.Host(), "Caption", Stretched({30, 10}), std::move(text), 58);
  return MakeButton(face);
}

// Needs at least one choice, since a press on a choice is all that removes the dialog here.
void ShowDialog(Host& host, const Dialog& dialog) {
  Object& backdrop =
      AddBlocker(host.Screen(Host::Layer::Dialogs), dialog.name, kDeviceInk.WithAlpha(0.45f)).Host();
  Object& sheet = AddSheet(backdrop, dialog);
  // With two choices the pitch is (1040 - 60) / 2 = 490, the centres lie at 275 and 765, and each
  // button is 460 wide. They span 45 to 505 and 535 to 995, with 30 between them and 45 at either
  // side.
  const float pitch = (kSheetSize.x - kMargin) / dialog.choices.size();
  float x = (kMargin + pitch) / 2;
  for (const Dialog::Choice& choice : dialog.choices) {
    const Place place = At(kBottomLeft, {x, 140}, {pitch - kMargin / 2, 150});
    // The handler is copied into the button's own, as `dialog` need not outlive this call.
    AddPillButton(sheet, choice.name, place, choice.text, kAccent)
        .onClick.Add(backdrop, [&host, &backdrop, onChosen = choice.onChosen] {
          backdrop.SetActive(false);
          Destroy(backdrop);
          host.Soon(onChosen);
        });
    x += pitch;
  }
}

}  // namespace services
