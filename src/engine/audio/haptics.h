#pragma once

#include <vector>

namespace engine {

/// A pattern of buzzes; one without any is no clip.
struct HapticClip {
  struct Pulse {
    float strength = 0;  ///< 0 to 1; 0 is a pause.
    float seconds = 0;
  };

  std::vector<Pulse> pulses;

  explicit operator bool() const { return !pulses.empty(); }
};

enum class HapticPreset { Selection, Warning, Failure, RigidImpact };

/// Plays one clip at a time, on unscaled time. Quiet where the device has no motor.
class Haptics {
 public:
  static void Initialize();
  static void Play(const HapticClip& clip);
  static void Play(HapticPreset preset);
  static void Stop();
  static bool IsPlaying();
  /// What is played in place of a clip on a motor that cannot follow one.
  static void SetFallbackPreset(HapticPreset preset);
};

}  // namespace engine
