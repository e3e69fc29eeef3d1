#pragma once

#include <array>
#include <map>
#include <memory>

#include "desktop/audio/limiter.h"
#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace desktop {

/// Plays the clips in assets/audio/ on the sound device. One exists at a time.
class Mixer final : public engine::AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;

  /// Null, with a warning, when there is no sound device.
  static std::unique_ptr<Mixer> Open();
  Mixer(const Mixer&) = delete;
  ~Mixer() override;

  /// A clip that cannot be loaded is reported once.
  engine::Voice Start(const engine::AudioClip& clip, float volume, bool loop) override;
  void Stop(engine::Voice voice) override;
  void SetPaused(engine::Voice voice, bool paused) override;
  bool IsAlive(engine::Voice voice) const override { return ChannelOf(voice) >= 0; }
  void SetSuspended(bool suspended) override;

 private:
  static constexpr int kChannels = 64;

  struct Channel {
    engine::Voice voice = engine::Voice::None;
    std::uint64_t startMilliseconds = 0;
    bool isPaused = false;
  };

  Mixer();

  Mix_Chunk* Load(const engine::AudioClip& clip);
  bool HasJustStarted(const Mix_Chunk* chunk) const;
  /// -1 when the voice has ended.
  int ChannelOf(engine::Voice voice) const;
  void ApplyPause(int channel) const;

  std::map<std::string, Mix_Chunk*> chunks;
  std::array<Channel, kChannels> channels;
  std::uint64_t voicesStarted = 0;
  bool isSuspended = false;
  Limiter limiter;  ///< Used by the audio thread only.
};

}  // namespace desktop
