#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/haptics.h"
#include "engine/audio/rumble.h"

/// A mixer that only keeps the books. A clip sounds until it is stopped or `FinishAllButLoops` is called.
class FakeAudio : public engine::AudioOutput {
 public:
  /// Every clip ever started, in order.
  std::vector<std::string> started;

  /// What can be heard now, oldest first.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const auto& [voice, sound] : sounds) {
      if (!sound.isPaused && !isSuspended) names.push_back(sound.name);
    }
    return names;
  }

  void FinishAllButLoops() {
    std::erase_if(sounds, [](const auto& entry) { return !entry.second.loops; });
  }

  engine::Voice Start(const engine::AudioClip& clip, float, bool loop) override {
    started.push_back(clip.name);
    return sounds.emplace(engine::Voice{started.size()}, Sound{clip.name, loop}).first->first;
  }
  void Stop(engine::Voice voice) override { sounds.erase(voice); }
  void SetPaused(engine::Voice voice, bool paused) override {
    if (IsAlive(voice)) sounds[voice].isPaused = paused;
  }
  bool IsAlive(engine::Voice voice) const override { return sounds.contains(voice); }
  void SetSuspended(bool suspended) override { isSuspended = suspended; }

 private:
  struct Sound {
    std::string name;
    bool loops = false;
    bool isPaused = false;
  };

  std::map<engine::Voice, Sound> sounds;
  bool isSuspended = false;
};

struct FakeRumble : engine::Rumble {
  /// The strengths that a clip gives the motor, pauses included.
  static std::vector<float> StrengthsOf(const engine::HapticClip& clip) {
    std::vector<float> strengths;
    for (const engine::HapticClip::Pulse& pulse : clip.pulses) strengths.push_back(pulse.strength);
    return strengths;
  }

  void Buzz(float strength, float) override { strengths.push_back(strength); }
  bool HasVariableStrength() const override { return hasVariableStrength; }

  std::vector<float> strengths;
  bool hasVariableStrength = true;
};
