#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// The drop-down bar with the music, sound and vibration switches and the link to the privacy policy. It
/// answers its four buttons itself, and must not sit on the bar, which it switches off.
class SettingBar : public Component {
 public:
  Ref<Object> settingsBar;
  float duration = 0.3f;
  Ref<Button> musicButton, soundButton, vibrationButton, privacyPolicyButton;
  Ref<Image> musicButtonImage, soundButtonImage, vibrationButtonImage, privacyPolicyButtonImage;
  Sprite musicOnSprite, musicOffSprite;
  Sprite soundOnSprite, soundOffSprite;
  Sprite vibrationOnSprite, vibrationOffSprite;

  void ToggleBar();

 private:
  void OnFirstFrame() override;

  void Open();
  void Close();
  void Fold();
  void SetTakesInput(bool on);
  void RefreshIcons();
  void ToggleMusic();
  void ToggleSound();
  void ToggleVibration();
  void ShowPrivacyPolicy();

  bool isOpen = false;
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace game
