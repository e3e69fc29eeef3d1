/*
 * Opens and folds the settings bar, and flips the music, sound and vibration settings. `ToggleBar`
 * turns `isOpen` over at once and lets tweens catch up, so a click halfway through an animation
 * reverses it. The switches keep no state here: each changes the stored setting, then
 * `RefreshIcons` reads it back.
 */
#include "game/ui/setting_bar.h"

#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "game/audio/audio_controller.h"
#include "game/core/player_prefs_controller.h"

#include "game/monetization/publisher_settings.h"
namespace game {
namespace {

// Full width and no height, so the bar unrolls along y.
constexpr Vec3 kFolded{1, 0, 1};
constexpr float kFadeOutLag = 0.1f;

bool IsVibrationOn() { return PlayerPrefsController::GetVibrationEnabled() == 1; }

void PlaySound(SoundEffect sfx) {
  if (AudioController::Instance) AudioController::Instance->PlaySound(sfx);
}

void SetIcon(Ref<Image> icon, const Sprite& sprite) {
  if (icon) icon->sprite = sprite;
}

}  // namespace

// `canvasGroup` is set here, so this must run before `ToggleBar` is used.
void SettingBar::OnFirstFrame() {
  if (settingsBar) {
    canvasGroup = settingsBar->Get<CanvasGroup>();
    // Added when missing, so the later methods can use the group unchecked.
    if (!canvasGroup) canvasGroup = settingsBar->Add<CanvasGroup>();
    // The bar starts closed without a tween, in line with `isOpen` being false.
    Fold();
    canvasGroup->alpha = 0;
    SetTakesInput(false);
  }
  if (musicButton) musicButton->onClick.Add(this, &SettingBar::ToggleMusic);
  if (soundButton) soundButton->onClick.Add(this, &SettingBar::ToggleSound);
  if (vibrationButton) vibrationButton->onClick.Add(this, &SettingBar::ToggleVibration);
  if (privacyPolicyButton) privacyPolicyButton->onClick.Add(this, &SettingBar::ShowPrivacyPolicy);
  RefreshIcons();
}

void SettingBar::ToggleBar() {
  if (!settingsBar) return;
  PlaySound(SoundEffect::ButtonClickpop);
  // Left running, a closing tween would hide the bar that has just been opened again.
  KillTweensOf(settingsBar);
  // The fade has the group as its target, so killing the bar's tweens alone would leave it
  // running.
  KillTweensOf(canvasGroup);
  isOpen = !isOpen;
  // A closing bar stops taking clicks at once, not only when it is gone.
  SetTakesInput(isOpen);
  if (isOpen) {
    Open();
  } else {
    Close();
  }
}

void SettingBar::Open() {
  settingsBar->SetActive(true);
  // Every opening starts from the folded, invisible state, even one that interrupts a closing.
  settingsBar->SetLocalScale(kFolded);
  canvasGroup->alpha = 0;
  Tweens().Scale(settingsBar, Axis::Y, 1, duration).With(Ease::OutBack);
  Tweens().Fade(canvasGroup, 1, duration);
}

void SettingBar::Close() {
  // Folding waits for the scale to reach zero; switching the bar off earlier would cut the
  // animation short.
  Tweens().Scale(settingsBar, Axis::Y, 0, duration).With(Ease::Linear).OnComplete([this] { Fold(); });
  // With the default 0.3 s the fade takes 0.4 s, so the bar is still faintly visible until it has
  // folded.
  Tweens().Fade(canvasGroup, 0, duration + kFadeOutLag);
}

void SettingBar::Fold() {
  settingsBar->SetActive(false);
  settingsBar->SetLocalScale(kFolded);
}

void SettingBar::SetTakesInput(bool on) {
  canvasGroup->interactable = on;
  canvasGroup->blocksRaycasts = on;
}

void SettingBar::RefreshIcons() {
  // Without an audio controller the music and sound icons keep their sprites.
  if (const auto audio = AudioController::Instance) {
    SetIcon(musicButtonImage, audio->IsMusicMuted() ? musicOffSprite : musicOnSprite);
    SetIcon(soundButtonImage, audio->IsSfxMuted() ? soundOffSprite : soundOnSprite);
  }
  SetIcon(vibrationButtonImage, IsVibrationOn() ? vibrationOnSprite : vibrationOffSprite);
}

void SettingBar::ToggleMusic() {
  const auto audio = AudioController::Instance;
  if (!audio) return;
  audio->SetMusicMute(!audio->IsMusicMuted());
  PlaySound(SoundEffect::ButtonClick);
  RefreshIcons();
}

void SettingBar::ToggleSound() {
  const auto audio = AudioController::Instance;
  if (!audio) return;
  audio->SetSfxMute(!audio->IsSfxMuted());
  PlaySound(SoundEffect::ButtonClick);
  RefreshIcons();
}

void SettingBar::ToggleVibration() {
  // The setting is stored as 0 or 1, and any value but 1 counts as off.
  PlayerPrefsController::SetVibrationEnabled(IsVibrationOn() ? 0 : 1);
  PlaySound(SoundEffect::ButtonClick);
  RefreshIcons();
  // Reads the new setting, so the device buzzes only when vibration has just been switched on.
  if (IsVibrationOn()) ThisDevice().Vibrate();
}

void SettingBar::ShowPrivacyPolicy() { OpenUrl(Publisher().privacyPolicyUrl); }

}  // namespace game
