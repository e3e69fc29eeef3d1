/*
 * Caches the object's audio source, then enters and leaves the controller's lists as the component
 * is switched on and off; the controller turns away a component whose source is not set.
 */
#include "game/audio/managed_audio_source.h"

#include "engine/audio/audio_source.h"
#include "game/audio/audio_controller.h"

namespace game {

void ManagedAudioSource::OnCreate() { _audioSource = Host().Get<AudioSource>(); }

void ManagedAudioSource::OnEnable() {
  if (AudioController::Instance) AudioController::Instance->RegisterManagedSource(this);
}

void ManagedAudioSource::OnDisable() {
  if (AudioController::Instance) AudioController::Instance->UnregisterManagedSource(this);
}

void LevelMusicSource::OnEnable() { _audioSource = Host().Get<AudioSource>(); }

}  // namespace game
