/*
 * Builds the settings bar that unfolds under the gear, and the settings panel. The bar's component
 * owns the buttons, icons and sprites; switches elsewhere are twins that press the bar's buttons
 * and copy its icons late in each frame. The colour of a switch is in turn read from its icon, so
 * the sprite's name is what carries the state to the eye.
 */
#include "content/screens/panels.h"
#include "game/ui/setting_bar.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

using game::UIController;

constexpr float kBarStep = 170;
// Must equal the number of buttons added to the strip, whose height is worked out before they
// exist: 5 * 170 + 24 = 874.
constexpr int kBarButtons = 5;

Button& AddBarButton(Object& bar, std::string name, std::string sprite, Color color = kGo) {
  // The children already present give the slot, so the order of the calls is the order on the
  // strip. The first button is centred 97 below the top, the second 267.
  const Place place = At(kTop, {0, -12 - kBarStep * (bar.ChildCount() + 0.5f)}, kSquareButton);
  return AddIconButton(bar, std::move(name), place, std::move(sprite), color);
}

// Relies on the child named "Icon" that AddIconButton makes.
Ref<Image> IconOf(Ref<Button> button) { return button->Host().Find("Icon")->Get<Image>(); }

/// A switch that is off is grayed, whatever its colour when on.
void GrayWhenOff(Button& button, Color on) {
  // The suffix decides: "music_off" turns the button gray and "music_on" gives it its own colour.
  // A sprite for the off state must therefore have a name that ends in "_off".
  KeepUpToDate(button.Host(), [button = Ref(&button), icon = IconOf(button), on] {
    SetButtonColor(*button, icon->sprite.name.ends_with("_off") ? kOff : on);
  });
}

/// The bar stays the one owner of the setting: this presses its button and copies its icon.
void AddTwin(Object& parent, float x, Ref<Button> original, std::string caption) {
  // Bearing the original's name, the twin is also reported under the same placement. Its sprite is
  // empty until the first refresh.
  Button& twin = AddIconButton(parent, original->Host().name, At(kMiddle, {x, 0}, {200, 210}), {}, kNeutral,
                               std::move(caption));
  twin.onClick.Add(original, [original] { original->onClick.Raise(); });
  KeepUpToDate(twin.Host(),
               [icon = IconOf(twin), source = IconOf(original)] { icon->sprite = source->sprite; });
  GrayWhenOff(twin, kNeutral);
}

}  // namespace

game::SettingBar& AddSettingsBar(const Screens& screens, Object& parent) {
  const Vec2 size{kSquareButton.x + 32, kBarButtons * kBarStep + 24};
  Object& strip =
      AddPanel(parent, "SettingsBar", At(kBottom, {0, -16}, size), kInk.WithAlpha(0.92f), 58).Host();
  // With the pivot on its top edge, the strip hangs down from 16 below the holder instead of being
  // centred there.
  strip.Get<Rect>()->pivot = kTop;
  strip.SetActive(false);

  // The component sits on the holder, not on the strip, which is switched off while the bar is
  // folded.
  auto& bar = parent.Add<game::SettingBar>();
  bar.settingsBar = strip;
  bar.musicOnSprite = {"music_on"};
  bar.musicOffSprite = {"music_off"};
  bar.soundOnSprite = {"sound_on"};
  bar.soundOffSprite = {"sound_off"};
  bar.vibrationOnSprite = {"vibration_on"};
  bar.vibrationOffSprite = {"vibration_off"};
  bar.musicButton = AddBarButton(strip, "MusicButton", bar.musicOnSprite.name);
  bar.soundButton = AddBarButton(strip, "SoundButton", bar.soundOnSprite.name);
  bar.vibrationButton = AddBarButton(strip, "VibrationButton", bar.vibrationOnSprite.name);
  bar.privacyPolicyButton = AddBarButton(strip, "PrivacyPolicyButton", "shield", kNeutral);
  bar.musicButtonImage = IconOf(bar.musicButton);
  bar.soundButtonImage = IconOf(bar.soundButton);
  bar.vibrationButtonImage = IconOf(bar.vibrationButton);
  bar.privacyPolicyButtonImage = IconOf(bar.privacyPolicyButton);
  // The privacy button is left out, as it has no off state and keeps its colour.
  for (const Ref<Button> button : {bar.musicButton, bar.soundButton, bar.vibrationButton})
    GrayWhenOff(*button, kGo);
  AddBarButton(strip, "MoreSettingsButton", "more", kNeutral)
      .onClick.Add(screens.ui, &UIController::OnOpenSettingsButtonPressed);

  Button& gear = AddIconButton(parent, "SettingsButton", At(kMiddle, {}, kSquareButton), "gear");
  gear.onClick.Add(bar, &game::SettingBar::ToggleBar);
  screens.ui.SettingsButton = gear.Host();
  return bar;
}

void AddSwitches(Object& parent, const Place& place, game::SettingBar& bar) {
  Object& row = AddRect(parent, "Switches", place);
  // Twins 200 wide at steps of 232 leave gaps of 32.
  AddTwin(row, -232, bar.musicButton, "Music");
  AddTwin(row, 0, bar.soundButton, "Sound");
  AddTwin(row, 232, bar.vibrationButton, "Vibration");
}

void BuildSettings(const Screens& screens, game::SettingBar& bar) {
  Object& panel = AddScreen(screens.canvas, "SettingsPanel");
  screens.ui.settingsPanel = panel;
  Object& card = AddCard(panel, "SETTINGS", {840, 1080});
  AddSwitches(card, At(kTop, {0, -260}, {}), bar);
  const Vec2 size{664, 150};
  // Goes through the bar's own button, so whatever listens there answers this one too.
  AddTextButton(card, "PrivacyPolicyButton", At(kTop, {0, -490}, size), "Privacy policy", kOff)
      .onClick.Add(bar, [original = bar.privacyPolicyButton] { original->onClick.Raise(); });
  AddTextButton(card, "QuitGameButton", At(kTop, {0, -670}, size), "Quit game", kDanger)
      .onClick.Add(screens.ui, &UIController::OnQuitGameButtonPressed);
  AddTextButton(card, "CloseSettingsButton", At(kBottom, {0, 180}, {size.x, kWideButton.y}), "DONE")
      .onClick.Add(screens.ui, &UIController::OnCloseSettingsButtonPressed);
}

}  // namespace content
