#pragma once

#include <chrono>
#include <thread>
#include <utility>

namespace desktop {

/// Holds a loop to a frame rate by sleeping.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one began.
  float NextFrame(int framesPerSecond) {
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point frameStart = Clock::now();
  Clock::time_point due = frameStart;
};

}  // namespace desktop
