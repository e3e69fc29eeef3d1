/*
 * Measures the cost of frames: the most that is drawn, wall and processor time, and the peak
 * memory of the process.
 */
#include "meters.h"

#include <algorithm>
#include <ctime>

#include <sys/resource.h>

namespace playtest {

void MeteredScreen::DrawFrame() {
  if (!isOn) return;
  renderer.DrawFrame();
  // Waits for the GPU, so that a stopwatch around the frame takes in the drawing itself.
  glFinish();
  peak.drawCalls = std::max(peak.drawCalls, renderer.stats().drawCalls);
  peak.triangles = std::max(peak.triangles, renderer.stats().triangles);
}

double Stopwatch::Milliseconds() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

FrameTimes TimeFrames(Handset& handset, int count) {
  FrameTimes times;
  const std::clock_t start = std::clock();
  for (int frame = 0; frame < count; ++frame) {
    const Stopwatch watch;
    handset.Step();
    times.sorted.push_back(watch.Milliseconds());
  }
  // Needs a `count` above zero, as does Percentile, which indexes into `sorted`.
  times.processorPerFrame = 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / count;
  std::ranges::sort(times.sorted);
  return times;
}

double PeakMemoryMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts in kilobytes: 204800 gives 200.
  return usage.ru_maxrss / 1024.0;
}

}  // namespace playtest
