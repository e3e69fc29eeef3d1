/*
 * Keeps callbacks with a due time on a clock; `RunDueTimers` runs those of one clock that are due
 * and then drops them.
 */
#include "engine/scene/timers.h"

#include <vector>

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct Timer {
  Callback<> callback;
  Clock clock;
  double due;
  std::uint64_t madeInFrame;
};

PerRun<std::vector<Timer>> timers;

}  // namespace

void CallAfter(float seconds, Clock clock, Callback<> callback) {
  timers->push_back({std::move(callback), clock, Time::Now(clock) + seconds, Time::FrameCount()});
}

void detail::RunDueTimers(Clock clock) {
  // By index: a callback may add timers.
  for (std::size_t i = 0; i < timers->size(); ++i) {
    Timer& timer = (*timers)[i];
    if (timer.clock != clock || timer.due > Time::Now(clock) || timer.madeInFrame == Time::FrameCount())
      continue;
    // Emptied before the call, as a callback that adds a timer may move the vector and leave
    // `timer` dangling.
    std::exchange(timer.callback, {})();
  }
  std::erase_if(*timers, [](const Timer& timer) { return !timer.callback; });
}

}  // namespace engine
