/*
 * Turns a running time into a lap and a place within it, which a subclass shows. `PlayTo` goes
 * forwards: it takes the start value once, shows the end of a lap that it leaves and calls back,
 * while `RewindTo` goes backwards without callbacks. A sequence is a track whose lap drives its
 * steps through these two methods and `Complete`, with times counted from each step's own start.
 */
#include "engine/tween/track.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/scene/callback.h"

namespace engine::detail {

double Track::Length() const {
  return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + lapLength * loops;
}

void Track::PlayTo(double time) {
  if (!CanPlay() || time < delay) return;
  if (time >= Length()) return Complete();
  if (!std::exchange(begun, true)) Begin();
  if (const std::int64_t reached = LapAt(time); reached != lap) {
    // A sequence must not skip the last steps of the lap that it leaves.
    Show(RunsBackwards(lap) ? 0 : lapLength);
    if (loopType == LoopType::Restart) Show(0);
    lap = reached;
  }
  ShowWithinLap(time);
  Notify(onUpdate);
}

void Track::RewindTo(double time) {
  // A step of no length may still be rewound at its own start, so that a callback there fires
  // again on the next lap.
  if (!begun || killed || !subject || (time > 0 && time >= Length())) return;
  finished = false;
  time = std::max<double>(time, delay);
  lap = LapAt(time);
  ShowWithinLap(time);
}

void Track::Restart() {
  RewindTo(0);
  elapsed = 0;
  paused = false;
}

void Track::Complete() {
  if (!CanPlay()) return;
  if (!std::exchange(begun, true)) Begin();
  // Two yoyo laps end at the start, since the last one has index 1.
  if (RunsBackwards(loops - 1)) {
    Show(0);
  } else {
    ShowEnd();
  }
  Finish();
}

void Track::Finish() {
  Notify(onUpdate);
  // One of the callbacks on the way may have killed or completed it.
  if (killed || std::exchange(finished, true)) return;
  Notify(onComplete);
}

std::int64_t Track::LapAt(double time) const {
  return loops == 1 || lapLength <= 0 ? 0 : static_cast<std::int64_t>((time - delay) / lapLength);
}

void Track::ShowWithinLap(double time) {
  // A sequence with an endless step has an infinite lap, and 0 times infinity would be NaN.
  const double lapTime = time - delay - (lap ? lap * lapLength : 0);
  Show(RunsBackwards(lap) ? lapLength - lapTime : lapTime);
}

void Track::Notify(const std::function<void()>& callback) {
  if (callback && !killed) RunGuarded(owner, callback);
}

void SequenceTrack::Append(std::unique_ptr<Track> step) {
  // After a step of 2 seconds with one of 3 joined to it, the next one starts at 3.
  lastStart = lapLength;
  Join(std::move(step));
}

void SequenceTrack::Join(std::unique_ptr<Track> step) {
  lapLength = std::max(lapLength, lastStart + step->Length());
  steps.push_back({lastStart, std::move(step)});
}

void SequenceTrack::Show(double lapTime) {
  if (lapTime < std::exchange(shownTime, lapTime)) {
    // In reverse, so that of two steps on one property the earlier one's value is written last and
    // stays.
    for (const Step& step : steps | std::views::reverse) step.track->RewindTo(lapTime - step.start);
    return;
  }
  for (std::size_t i = 0; i < steps.size() && !killed; ++i) {
    const Step& step = steps[i];
    // Compared as the sum that places the next step, so that rounding cannot start that one first.
    if (lapTime >= step.start + step.track->Length()) {
      step.track->Complete();
    } else if (lapTime >= step.start) {
      step.track->PlayTo(lapTime - step.start);
    }
  }
}

void SequenceTrack::ShowEnd() {
  shownTime = lapLength;
  for (std::size_t i = 0; i < steps.size() && !killed; ++i) steps[i].track->Complete();
}

}  // namespace engine::detail
