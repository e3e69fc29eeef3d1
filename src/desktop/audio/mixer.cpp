/*
 * Plays sound clips through SDL_mixer, one clip to a channel, and passes the finished mix through
 * the limiter. Starting a clip takes a free channel and writes a new voice number into its slot.
 * The later calls find the channel by that number, so a voice that has ended is ignored even when
 * its channel plays something else. Loaded clips are kept by name until the mixer goes.
 */
#include "desktop/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace desktop {
namespace {

using engine::Voice;

constexpr int kBufferSamples = 1024;
/// Long enough to avoid a click.
constexpr int kFadeOutMilliseconds = 50;
/// Copies of a clip that start this close together are heard as one, only louder.
constexpr std::uint64_t kTwinMilliseconds = 20;

// The size is in bytes, so 4096 bytes are 1024 samples. The cast holds because the device is
// opened as AUDIO_F32SYS with no format changes allowed.
void Limit(void* limiter, Uint8* bytes, int size) {
  static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
  // Floating-point samples add up without clipping, which leaves the limiter something to save.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) != 0) {
    engine::Log::Warning("No sound device ({}). The game will be silent.", Mix_GetError());
    return nullptr;
  }
  return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() {
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(Limit, &limiter);
}

Mixer::~Mixer() {
  // The hook goes first, because the audio thread must not reach the limiter while it is being
  // destroyed.
  Mix_SetPostMix(nullptr, nullptr);
  for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::Load(const engine::AudioClip& clip) {
  // A clip that fails to load keeps its null entry, so it is neither tried nor reported again.
  const auto [entry, isNew] = chunks.try_emplace(clip.name);
  if (isNew) {
    const std::string path = engine::AssetPath("audio/" + clip.name + ".wav");
    entry->second = Mix_LoadWAV(path.c_str());
    if (!entry->second) engine::Log::Error("{}: cannot be loaded ({})", path, Mix_GetError());
  }
  return entry->second;
}

bool Mixer::HasJustStarted(const Mix_Chunk* chunk) const {
  const std::uint64_t now = SDL_GetTicks64();
  for (int i = 0; i < kChannels; ++i) {
    const bool isFresh =
        channels[i].voice != Voice::None && now - channels[i].startMilliseconds < kTwinMilliseconds;
    if (isFresh && Mix_GetChunk(i) == chunk) return true;
  }
  return false;
}

Voice Mixer::Start(const engine::AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = Load(clip);
  const int channel = Mix_GroupAvailable(-1);
  // Loops are exempt from the twin check, since dropping one would lose a lasting sound.
  if (!chunk || channel < 0 || (!loop && HasJustStarted(chunk))) return Voice::None;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return Voice::None;
  channels[channel] = {Voice{++voicesStarted}, SDL_GetTicks64()};
  // A clip that starts while everything is suspended has to wait as well.
  ApplyPause(channel);
  return channels[channel].voice;
}

int Mixer::ChannelOf(Voice voice) const {
  if (voice == Voice::None) return -1;
  // With no match the index is kChannels, which is tested before SDL_mixer is asked. A paused
  // channel still counts as playing.
  const auto channel =
      static_cast<int>(std::ranges::find(channels, voice, &Channel::voice) - channels.begin());
  return channel < kChannels && Mix_Playing(channel) ? channel : -1;
}

void Mixer::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  // The voice is dead from here on, although its sound takes a moment to fade.
  channels[channel] = {};
  // A paused channel is not mixed, so its fade would never finish.
  if (Mix_Paused(channel) || Mix_FadeOutChannel(channel, kFadeOutMilliseconds) == 0) Mix_HaltChannel(channel);
}

void Mixer::SetPaused(Voice voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  channels[channel].isPaused = paused;
  ApplyPause(channel);
}

void Mixer::SetSuspended(bool suspended) {
  isSuspended = suspended;
  for (int channel = 0; channel < kChannels; ++channel) ApplyPause(channel);
}

void Mixer::ApplyPause(int channel) const {
  // The two reasons are kept apart, so that ending the suspension does not wake a voice that was
  // paused by itself.
  if (isSuspended || channels[channel].isPaused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

}  // namespace desktop
