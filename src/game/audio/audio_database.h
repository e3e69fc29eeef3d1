#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/audio/sound_effect.h"

namespace game {

struct MusicDataEntry {
  MusicTrack track = MusicTrack::None;
  engine::AudioClip clip;
  float defaultVolume = 1;
  bool loop = true;
};

struct SoundEffectDataEntry {
  SoundEffect sfx = SoundEffect::None;
  engine::AudioClip clip;
  float defaultVolume = 1;
};

/// Which clip each track and effect plays. For each, the first entry that has a clip wins.
class AudioDatabaseSO {
 public:
  std::vector<MusicDataEntry> musicEntries;
  std::vector<SoundEffectDataEntry> soundEffectEntries;

  /// Null when there is none.
  const MusicDataEntry* GetMusicData(MusicTrack track);
  const SoundEffectDataEntry* GetSoundEffectData(SoundEffect sfx);

  void EnsureInitialized();
  /// Called when the asset has been loaded: takes in any edits of the entries.
  void OnEnable();

 private:
  std::map<MusicTrack, MusicDataEntry> _musicMap;
  std::map<SoundEffect, SoundEffectDataEntry> _sfxMap;
  bool _isInitialized = false;
};

}  // namespace game
