#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/audio/sound_effect.h"
#include "game/prelude.h"

namespace game {

class AudioDatabaseSO;
class ManagedAudioSource;
struct SoundEffectDataEntry;

/// The audio service, kept across scene loads. A sound that is muted or has no clip is skipped silently.
class AudioController : public Component {
 public:
  static inline Ref<AudioController> Instance;

  // Either source is added when it is not set.
  Ref<AudioSource> musicSource;
  Ref<AudioSource> sfxSource;
  std::shared_ptr<AudioDatabaseSO> audioDatabaseSo;

  void PlaySound(SoundEffect sfx);
  /// There is one shared loop: this replaces whatever it played.
  void PlaySoundLoop(SoundEffect sfx);
  /// Also cuts the one-shots.
  void StopSoundLoop();
  /// A loop of its own, at most one per sound. It outlives the scene unless it is stopped.
  void PlayStoppableSound(SoundEffect sfx);
  void StopStoppableSound(SoundEffect sfx);

  /// From the beginning; `None` stops the music.
  void PlayMusic(MusicTrack track);
  void StopMusic();

  /// Saves the setting. Unmuting starts the music over.
  void SetMusicMute(bool isMuted);
  /// Saves the setting. Unmuting brings back only the managed sources that loop.
  void SetSfxMute(bool isMuted);
  /// Pauses or resumes the managed music sources, whatever the setting.
  void SetManagedMusicMute(bool isMuted);
  bool IsMusicMuted() const { return _isMusicMuted; }
  bool IsSfxMuted() const { return _isSfxMuted; }

  void RegisterManagedSource(Ref<ManagedAudioSource> sourceToRegister);
  void UnregisterManagedSource(Ref<ManagedAudioSource> sourceToUnregister);
  /// The one registered last, or empty.
  Ref<ManagedAudioSource> GetCurrentManagedMusicSource() const;
  Ref<ManagedAudioSource> GetCurrentManagedSfxSource() const;

 private:
  using ManagedSources = std::vector<Ref<ManagedAudioSource>>;

  void OnCreate() override;

  const SoundEffectDataEntry* AudibleEffect(SoundEffect sfx) const;
  void StopLoopingEffects();

  bool _isMusicMuted = false;
  bool _isSfxMuted = false;
  ManagedSources _managedMusicSources;
  ManagedSources _managedSfxSources;
  std::map<SoundEffect, Ref<AudioSource>> _activeStoppableSfx;
};

}  // namespace game
