#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/object.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. All sound is two-dimensional. Being
/// disabled stops it, and nothing starts while it is disabled.
class AudioSource : public Component {
 public:
  // Read when a sound starts.
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;
  /// While set, nothing starts here: neither the clip nor a one-shot. What already sounds goes on.
  bool mute = false;

  /// From the beginning.
  void Play();
  /// At `volume` times `volumeScale`.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  /// Also cuts the one-shots.
  void Stop();
  /// Whether `clip` is sounding. Without a sound device it is over at once, unless it loops.
  bool IsPlaying() const;

 private:
  enum class State { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void SetPaused(bool paused);

  State state = State::Stopped;
  Voice voice = Voice::None;
  std::vector<Voice> oneShots;
};

}  // namespace engine
