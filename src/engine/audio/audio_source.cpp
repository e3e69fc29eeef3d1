/*
 * Plays sounds through the platform's mixer, keeping one main voice and a list of one-shot voices.
 * Without a sound device the calls go to a silent output, so no method needs a null check. The
 * wanted state is stored apart from the voice, which lets a looping source count as playing even
 * in silence.
 */
#include "engine/audio/audio_source.h"

#include "engine/device/platform.h"

namespace engine {
namespace {

class Silence : public AudioOutput {
  Voice Start(const AudioClip&, float, bool) override { return Voice::None; }
  void Stop(Voice) override {}
  void SetPaused(Voice, bool) override {}
  bool IsAlive(Voice) const override { return false; }
  void SetSuspended(bool) override {}
};

AudioOutput& Output() {
  static Silence silence;
  return ThisPlatform().audio ? *ThisPlatform().audio : silence;
}

}  // namespace

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // The earlier playing ends even if nothing new may start, so Play on a muted source leaves it
  // stopped.
  Output().Stop(voice);
  const bool starts = clip && !mute && IsActiveAndEnabled();
  state = starts ? State::Playing : State::Stopped;
  voice = starts ? Output().Start(clip, volume, loop) : Voice::None;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!oneShot || mute || !IsActiveAndEnabled()) return;
  // Ended one-shots are dropped before each new one, which keeps the list from growing without
  // end.
  std::erase_if(oneShots, [](Voice earlier) { return !Output().IsAlive(earlier); });
  oneShots.push_back(Output().Start(oneShot, volume * volumeScale, false));
}

void AudioSource::SetPaused(bool paused) {
  // A stopped source stays stopped, so Resume never starts one.
  if (state != State::Stopped) state = paused ? State::Paused : State::Playing;
  Output().SetPaused(voice, paused);
  for (const Voice oneShot : oneShots) Output().SetPaused(oneShot, paused);
}

void AudioSource::Stop() {
  state = State::Stopped;
  Output().Stop(std::exchange(voice, Voice::None));
  for (const Voice oneShot : oneShots) Output().Stop(oneShot);
  oneShots.clear();
}

// When a clip without loop runs out, the state still says Playing; the voice tells the truth.
bool AudioSource::IsPlaying() const { return state == State::Playing && (loop || Output().IsAlive(voice)); }

}  // namespace engine
