/*
 * Plays single haptic clips or one repeating clip. The vibration setting is read at each request,
 * and a loop runs as a routine that starts its clip again whenever the haptics fall silent.
 */
#include "game/audio/vibration_manager.h"

#include "engine/scene/scenes.h"
#include "game/core/player_prefs_controller.h"
#include "game/core/singleton.h"

namespace game {
namespace {

bool IsVibrationOn() { return PlayerPrefsController::GetVibrationEnabled() == 1; }

Routine Repeat(HapticClip clip) {
  for (;;) {
    Haptics::Play(clip);
    // Waits at least one frame even if nothing started playing, or the endless loop would never
    // yield.
    do {
      co_await NextFrame();
    } while (Haptics::IsPlaying());
  }
}

}  // namespace

void VibrationManager::OnCreate() {
  Haptics::Initialize();
  if (!BecomeInstanceOrLeave(Instance, this)) return;
  Scenes::KeepAcrossLoads(Host());
}

void VibrationManager::PlayHapticAsset(const HapticClip& assetToPlay) {
  if (!IsVibrationOn()) return;
  if (!assetToPlay)
    return Log::Warning("VibrationManager was asked to play a null HapticAsset or HapticClip.");
  Haptics::Play(assetToPlay);
}

void VibrationManager::StartLoopingVibration(const HapticClip& clipToLoop) {
  // Comes before the checks, so the old loop ends even when the new one is refused.
  StopLoopingVibration();
  if (!IsVibrationOn() || !clipToLoop) {
    return Log::Warning("Cannot start looping vibration. Haptics disabled or clip is null.");
  }
  loopingRoutine = Start(Repeat(clipToLoop));
}

void VibrationManager::StopLoopingVibration() {
  // Without a loop, a single clip that is still playing is left alone.
  if (!loopingRoutine.IsRunning()) return;
  std::exchange(loopingRoutine, {}).Stop();
  Haptics::Stop();
}

}  // namespace game
