#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

/// Types a text into the label on its own object, at an uneven pace.
class TweenTypewriter : public Component {
 public:
  float charactersPerSecond = 20;
  /// The share by which each wait may be longer or shorter.
  float speedVariance = 0.5f;
  Ref<AudioSource> audioSource;
  AudioClip typingSound;

  void Run(std::string textToType);
  /// Shows the rest at once.
  void Complete();
  /// Empties the label.
  void Stop();
  bool IsRunning() const { return typing.IsRunning(); }

 private:
  void OnCreate() override;
  Routine Type();

  Ref<Label> tmproText;
  std::string fullText;
  RoutineHandle typing;
};

}  // namespace game
