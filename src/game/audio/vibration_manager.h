#pragma once

#include "engine/audio/haptics.h"
#include "game/prelude.h"

namespace game {

/// The haptics service, kept across scene loads.
class VibrationManager : public Component {
 public:
  static inline Ref<VibrationManager> Instance;

  HapticClip UIPop;
  HapticClip UIClick;
  HapticClip Shoot;
  HapticClip Coin;
  HapticClip SuccessHaptic;
  HapticClip FailureHaptic;
  HapticClip Finished;
  HapticClip ErrorHaptic;
  HapticClip WalkHaptic;

  // These play only while the player's vibration setting is on.
  void PlayUIPop() { PlayHapticAsset(UIPop); }
  void PlayUIClick() { PlayHapticAsset(UIClick); }
  void PlayShoot() { PlayHapticAsset(Shoot); }
  void PlayCoin() { PlayHapticAsset(Coin); }
  void PlaySuccessPreset() { PlayHapticAsset(SuccessHaptic); }
  void PlayFailure() { PlayHapticAsset(FailureHaptic); }
  void PlayFilled() { PlayHapticAsset(Finished); }
  void PlayError() { PlayHapticAsset(ErrorHaptic); }
  void PlayWalk() { PlayHapticAsset(WalkHaptic); }

  // These play whatever the setting.
  void PlayFailureHaptic() { Haptics::Play(HapticPreset::Failure); }
  void PlayWarningHaptic() { Haptics::Play(HapticPreset::Warning); }
  void PlaySelection() { Haptics::Play(HapticPreset::Selection); }

  /// Replaces any running loop. The setting is read only now.
  void StartLoopingVibration(const HapticClip& clipToLoop);
  void StopLoopingVibration();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Haptics::SetFallbackPreset(HapticPreset::RigidImpact); }

  void PlayHapticAsset(const HapticClip& assetToPlay);

  RoutineHandle loopingRoutine;
};

/// Haptics for scenes to bind to UI events.
class UIVibrationManager : public Component {
 public:
  void VibrateButtonTapped() { VibrationManager::Instance->PlayUIPop(); }
  void VibrateButtonTappedLong() { VibrationManager::Instance->PlayUIClick(); }
  void VibrateConfirmation() { VibrationManager::Instance->PlayUIClick(); }
  void VibrateFailure() { VibrationManager::Instance->PlayFailure(); }
  void VibrateSuccess() { VibrationManager::Instance->PlaySuccessPreset(); }
};

}  // namespace game
