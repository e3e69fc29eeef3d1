#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names a sound of the game; a default one is no clip.
struct AudioClip {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

/// One playing of a clip.
enum class Voice : std::uint64_t { None };

/// The platform's mixer. A voice that has ended is ignored.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// `Voice::None` when the clip cannot be played.
  virtual Voice Start(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  /// Neither stopped nor played to its end.
  virtual bool IsAlive(Voice voice) const = 0;
  /// Holds every voice while the application is paused.
  virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace engine
