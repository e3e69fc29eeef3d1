#pragma once

#include "game/prelude.h"

namespace game {

/// Puts its object's audio source under the player's music or sound setting: while that is off, the source
/// is stopped and starts nothing, one-shots included. Add it before that source, so that a source which
/// starts by itself when enabled stays silent while muted. Every audio source in a scene carries one.
class ManagedAudioSource : public Component {
 public:
  enum class SoundType { Music, Sfx };

  SoundType audioType = SoundType::Music;

  Ref<AudioSource> GetSource() const { return _audioSource; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<AudioSource> _audioSource;
};

/// Marks an object as a source of music.
class ManagedMusicSource : public Component {};

/// Marks an object as the source of a level's music.
class LevelMusicSource : public Component {
 private:
  void OnEnable() override;

  Ref<AudioSource> _audioSource;
};

}  // namespace game
