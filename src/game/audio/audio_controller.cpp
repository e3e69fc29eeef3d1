/*
 * Plays effects and music from database entries, and keeps three kinds of source in step with two
 * saved mute settings: the shared ones, the stoppable loops and the registered managed ones.
 * Requests for effects pass through AudibleEffect, which turns them away while effects are muted.
 * The mute setters save the setting first and then stop or restart what is already there, while
 * registration applies the current setting to a source that comes later.
 */
#include "game/audio/audio_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/audio/audio_database.h"
#include "game/audio/managed_audio_source.h"
#include "game/core/player_prefs_controller.h"
#include "game/core/singleton.h"

namespace game {
namespace {

void Play(AudioSource& source, const AudioClip& clip, float volume, bool loop) {
  source.clip = clip;
  source.volume = volume;
  source.loop = loop;
  source.Play();
}

// Guards the restarts after unmuting: a source without a clip or on an inactive object is left
// alone.
bool CanSound(const AudioSource& source) { return source.clip && source.Host().IsActive(); }

template <class Visit>
void ForEachSource(const std::vector<Ref<ManagedAudioSource>>& sources, Visit visit) {
  for (const Ref<ManagedAudioSource> managed : sources) {
    if (managed && managed->GetSource()) visit(*managed->GetSource());
  }
}

}  // namespace

void AudioController::OnCreate() {
  if (!BecomeInstanceOrLeave(Instance, this)) return;
  Scenes::KeepAcrossLoads(Host());
  if (!musicSource) musicSource = Host().Add<AudioSource>();
  if (!sfxSource) sfxSource = Host().Add<AudioSource>();
  if (audioDatabaseSo) audioDatabaseSo->EnsureInitialized();
  // The shared sources must exist by now, since the setter acts on them at once. Any stored value
  // but 0 counts as on and is written back as 1.
  SetMusicMute(PlayerPrefsController::GetMusicEnabled() == 0);
  SetSfxMute(PlayerPrefsController::GetSoundEnabled() == 0);
}

// Null covers every reason for silence, so callers need a single check.
const SoundEffectDataEntry* AudioController::AudibleEffect(SoundEffect sfx) const {
  if (_isSfxMuted || sfx == SoundEffect::None || !audioDatabaseSo) return nullptr;
  return audioDatabaseSo->GetSoundEffectData(sfx);
}

void AudioController::PlaySound(SoundEffect sfx) {
  const auto* entry = AudibleEffect(sfx);
  if (entry && sfxSource) sfxSource->PlayOneShot(entry->clip, entry->defaultVolume);
}

void AudioController::PlaySoundLoop(SoundEffect sfx) {
  const auto* entry = AudibleEffect(sfx);
  if (entry && sfxSource) Play(*sfxSource, entry->clip, entry->defaultVolume, true);
}

void AudioController::StopSoundLoop() {
  // Clearing the clip and the loop flag returns the source to plain one-shot use, and
  // StopLoopingEffects then no longer takes it for a loop.
  if (!sfxSource) return;
  sfxSource->Stop();
  sfxSource->clip = {};
  sfxSource->loop = false;
}

void AudioController::PlayStoppableSound(SoundEffect sfx) {
  const auto* entry = AudibleEffect(sfx);
  // The record stays until StopStoppableSound takes it out, so repeated requests in between do not
  // stack up child objects.
  if (!entry || _activeStoppableSfx.contains(sfx)) return;
  auto& source = Host().AddChild(fmt::format("StoppableSFX_{}", NameOf(sfx))).Add<AudioSource>();
  Play(source, entry->clip, entry->defaultVolume, true);
  _activeStoppableSfx[sfx] = source;
}

void AudioController::StopStoppableSound(SoundEffect sfx) {
  // Taking the record out first means that it goes even if its source is already gone.
  // StopLoopingEffects relies on this: its loop ends only because each call shrinks the map.
  const auto record = _activeStoppableSfx.extract(sfx);
  if (!record || !record.mapped()) return;
  record.mapped()->Stop();
  Destroy(record.mapped()->Host());
}

void AudioController::PlayMusic(MusicTrack track) {
  if (_isMusicMuted || !musicSource || !audioDatabaseSo) return;
  if (track == MusicTrack::None) return StopMusic();
  if (const auto* entry = audioDatabaseSo->GetMusicData(track)) {
    Play(*musicSource, entry->clip, entry->defaultVolume, entry->loop);
  }
}

void AudioController::StopMusic() {
  if (musicSource) musicSource->Stop();
}

// The shared source is only stopped, as PlayMusic refuses to start while muted. Managed sources
// also get their mute flag set, because other code can start them.
void AudioController::SetMusicMute(bool isMuted) {
  _isMusicMuted = isMuted;
  PlayerPrefsController::SetMusicEnabled(isMuted ? 0 : 1);
  const auto apply = [isMuted](AudioSource& source) {
    if (isMuted) {
      source.Stop();
    } else if (CanSound(source)) {
      source.Play();
    }
  };
  if (musicSource) apply(*musicSource);
  ForEachSource(_managedMusicSources, [&](AudioSource& source) {
    source.mute = isMuted;
    apply(source);
  });
}

void AudioController::SetSfxMute(bool isMuted) {
  _isSfxMuted = isMuted;
  PlayerPrefsController::SetSoundEnabled(isMuted ? 0 : 1);
  // The flags change before anything is stopped or started, so a loop that restarts below is
  // already unmuted.
  ForEachSource(_managedSfxSources, [isMuted](AudioSource& source) { source.mute = isMuted; });
  if (isMuted) return StopLoopingEffects();
  ForEachSource(_managedSfxSources, [](AudioSource& source) {
    if (source.loop && CanSound(source)) source.Play();
  });
}

void AudioController::StopLoopingEffects() {
  // The shared source is stopped only while it loops; otherwise its one-shots run out.
  if (sfxSource && sfxSource->loop && sfxSource->IsPlaying()) sfxSource->Stop();
  ForEachSource(_managedSfxSources, [](AudioSource& source) { source.Stop(); });
  while (!_activeStoppableSfx.empty()) StopStoppableSound(_activeStoppableSfx.begin()->first);
}

// Leaves the saved setting and the mute flags untouched, so a source that is muted by the setting
// stays muted after resuming.
void AudioController::SetManagedMusicMute(bool isMuted) {
  ForEachSource(_managedMusicSources, [isMuted](AudioSource& source) {
    if (isMuted) {
      source.Pause();
    } else if (CanSound(source)) {
      source.Resume();
    }
  });
}

void AudioController::RegisterManagedSource(Ref<ManagedAudioSource> sourceToRegister) {
  if (!sourceToRegister || !sourceToRegister->GetSource()) return;
  const bool isMusic = sourceToRegister->audioType == ManagedAudioSource::SoundType::Music;
  ManagedSources& sources = isMusic ? _managedMusicSources : _managedSfxSources;
  // A source that registers twice keeps its first place, which matters to the getters that return
  // the last one.
  if (std::ranges::find(sources, sourceToRegister) == sources.end()) sources.push_back(sourceToRegister);
  AudioSource& source = *sourceToRegister->GetSource();
  source.mute = isMusic ? _isMusicMuted : _isSfxMuted;
  if (source.mute) source.Stop();
}

void AudioController::UnregisterManagedSource(Ref<ManagedAudioSource> sourceToUnregister) {
  // Both lists are searched, so a source whose audioType changed after registration is still
  // removed.
  std::erase(_managedMusicSources, sourceToUnregister);
  std::erase(_managedSfxSources, sourceToUnregister);
}

Ref<ManagedAudioSource> AudioController::GetCurrentManagedMusicSource() const {
  return _managedMusicSources.empty() ? nullptr : _managedMusicSources.back();
}

Ref<ManagedAudioSource> AudioController::GetCurrentManagedSfxSource() const {
  return _managedSfxSources.empty() ? nullptr : _managedSfxSources.back();
}

}  // namespace game
