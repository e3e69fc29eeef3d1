/*
 * Keeps scaled and unscaled time, which AdvanceClocks moves on together by one frame per call.
 */
#include "engine/scene/clock.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct Clocks {
  float delta = 0;
  float unscaledDelta = 0;
  // Doubles, because a float that grows large would lose small frame times.
  double now = 0;
  double unscaledNow = 0;
  float scale = 1;
  std::uint64_t frame = 0;
};

PerRun<Clocks> clocks;

}  // namespace

float Time::Delta(Clock clock) { return clock == Clock::Scaled ? clocks->delta : clocks->unscaledDelta; }

double Time::Now(Clock clock) { return clock == Clock::Scaled ? clocks->now : clocks->unscaledNow; }

std::uint64_t Time::FrameCount() { return clocks->frame; }

float Time::Scale() { return clocks->scale; }

void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.0f); }

void detail::AdvanceClocks(float seconds) {
  // The limit applies before the scale: 0.4 seconds at scale 0.5 count as 0.25 unscaled and 0.125
  // scaled.
  clocks->unscaledDelta = std::clamp(seconds, 0.0f, Time::kLongestFrame);
  clocks->delta = clocks->unscaledDelta * clocks->scale;
  clocks->unscaledNow += clocks->unscaledDelta;
  clocks->now += clocks->delta;
  ++clocks->frame;
}

}  // namespace engine
