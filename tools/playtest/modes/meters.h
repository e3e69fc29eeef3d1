#pragma once

#include <vector>

#include "desktop/render/gl_context.h"
#include "desktop/render/renderer.h"
#include "play/player.h"

namespace playtest {

/// A screen of 540 x 960 that waits for each frame to be finished, and can skip drawing.
class MeteredScreen : public engine::Display {
 public:
  bool isOn = true;
  /// The most that any frame has drawn.
  desktop::DrawStats peak;

  void DrawFrame() override;
  void WarmUpShaders() override { renderer.WarmUpShaders(); }

 private:
  desktop::OffscreenContext context{540, 960};
  desktop::Renderer renderer{context.rect()};
};

/// Runs from when it is made.
class Stopwatch {
 public:
  double Milliseconds() const;

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// What a run of frames took, in milliseconds.
struct FrameTimes {
  std::vector<double> sorted;
  double processorPerFrame = 0;  ///< Of all threads.

  double Percentile(int percent) const { return sorted[(sorted.size() - 1) * percent / 100]; }
  double Median() const { return Percentile(50); }
};

FrameTimes TimeFrames(Handset& handset, int count);

/// Of this process so far.
double PeakMemoryMegabytes();

}  // namespace playtest
