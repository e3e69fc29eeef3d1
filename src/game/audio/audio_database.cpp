/*
 * Builds one lookup map per kind of entry on first use and answers from it. The maps hold copies,
 * so edits to the entry lists show only after OnEnable rebuilds them, and returned pointers lead
 * into the maps, not the lists.
 */
#include "game/audio/audio_database.h"

namespace game {
namespace {

template <class Key, class Entry>
std::map<Key, Entry> Index(const std::vector<Entry>& entries, Key Entry::*key) {
  std::map<Key, Entry> index;
  for (const Entry& entry : entries) {
    // An entry without a clip is passed over, so it cannot block a later one with the same key.
    if (entry.clip) index.try_emplace(entry.*key, entry);
  }
  return index;
}

template <class Key, class Entry>
const Entry* Find(const std::map<Key, Entry>& index, Key key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : &found->second;
}

}  // namespace

const MusicDataEntry* AudioDatabaseSO::GetMusicData(MusicTrack track) {
  EnsureInitialized();
  return Find(_musicMap, track);
}

const SoundEffectDataEntry* AudioDatabaseSO::GetSoundEffectData(SoundEffect sfx) {
  EnsureInitialized();
  return Find(_sfxMap, sfx);
}

void AudioDatabaseSO::EnsureInitialized() {
  if (_isInitialized) return;
  _musicMap = Index(musicEntries, &MusicDataEntry::track);
  _sfxMap = Index(soundEffectEntries, &SoundEffectDataEntry::sfx);
  _isInitialized = true;
}

void AudioDatabaseSO::OnEnable() {
  _isInitialized = false;
  EnsureInitialized();
}

}  // namespace game
