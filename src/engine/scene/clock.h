#pragma once

#include <cstdint>

namespace engine {

enum class Clock {
  Scaled,    ///< Game time: stands still while the time scale is 0.
  Unscaled,  ///< Stands still only while the application is paused.
};

class Time {
 public:
  /// A longer frame counts for this much.
  static constexpr float kLongestFrame = 0.25f;

  /// Seconds that this frame lasts.
  static float Delta(Clock clock = Clock::Scaled);
  /// Seconds since the application started.
  static double Now(Clock clock = Clock::Scaled);
  static std::uint64_t FrameCount();

  static float Scale();
  /// Takes effect with the next frame and carries over scene loads.
  static void SetScale(float scale);
};

namespace detail {
void AdvanceClocks(float seconds);
}

}  // namespace engine
