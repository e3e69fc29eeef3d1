#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {

/// Names a sound of the game; a default one is no clip.
struct AudioClip {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

/// Plays one clip at a time, and any number of one-shots over it. All sound is two-dimensional. Being
/// disabled stops it.
class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;

  /// From the beginning.
  void Play();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void Pause();
  void Resume();
  /// Also cuts the one-shots.
  void Stop();
  bool IsPlaying() const;
};

}  // namespace engine
