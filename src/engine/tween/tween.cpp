/*
 * Owns the running tweens and gives callers handles to them. `StartTrack` puts a track into
 * `tracks`, and `AdvanceTweens` moves the list on by a frame and drops the ended ones. Handles
 * write settings straight into the track, or do nothing once it is gone. Adding a tween to a
 * sequence moves its track out of the list, and from then on the sequence drives it.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/scene/callback.h"
#include "engine/tween/track.h"

namespace engine {
namespace {

using detail::SequenceTrack;
using detail::Track;

/// In the order they were made. A slot is null once a sequence has taken its track.
PerRun<std::vector<std::unique_ptr<Track>>> tracks;

/// A step of a sequence that only takes time or calls back.
class Gap : public Track {
 public:
  using Track::Track;

 private:
  void Show(double) override {}
};

std::unique_ptr<Track> TakeFromFrameLoop(Ref<Track> track) {
  // From the back, where a tween made just now is found at once.
  const auto found =
      std::find_if(tracks->rbegin(), tracks->rend(), [&](const auto& held) { return held.get() == &*track; });
  if (found == tracks->rend()) throw std::logic_error("A tween can be in one sequence only");
  // Leaves a null slot instead of erasing, so that the indices hold when a callback does this
  // during `AdvanceTweens`.
  return std::move(*found);
}

// Asks for `IsFinished` too, since a kept-alive tween stays active after its end.
Routine UntilFinished(Ref<Track> track) {
  while (track && track->IsActive() && !track->IsFinished()) co_await NextFrame();
}

template <class Field, class Value>
void Set(Ref<Track> track, Field Track::*field, Value value) {
  if (track) (*track).*field = std::move(value);
}

}  // namespace

Tween Tween::With(Ease ease) const {
  Set(track, &Track::ease, ease);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  Set(track, &Track::delay, seconds);
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  // `kForever` must get past the lower limit unchanged, since `Length` compares with it.
  Set(track, &Track::loops, count == kForever ? count : std::max(count, 1));
  Set(track, &Track::loopType, type);
  return *this;
}

Tween Tween::Relative() const {
  Set(track, &Track::relative, true);
  return *this;
}

Tween Tween::Unscaled() const {
  // Counts only in the frame loop: a step of a sequence runs on the sequence's clock.
  Set(track, &Track::clock, Clock::Unscaled);
  return *this;
}

Tween Tween::Target(Ref<Entity> target) const {
  Set(track, &Track::target, target);
  // A tween with no subject of its own ends with its target.
  if (track && track->subject == track->owner) track->subject = target;
  return *this;
}

Tween Tween::Paused() const {
  Set(track, &Track::paused, true);
  return *this;
}

Tween Tween::KeepAlive() const {
  Set(track, &Track::keepAlive, true);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  Set(track, &Track::onUpdate, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  Set(track, &Track::onComplete, std::move(callback));
  return *this;
}

bool Tween::IsActive() const { return track && track->IsActive(); }

void Tween::Restart() const {
  // A finished tween can be restarted only with `KeepAlive`, as it is inactive otherwise.
  if (IsActive()) track->Restart();
}

void Tween::Complete() const {
  if (track) track->Complete();
}

// Only marks the track, which also silences its callbacks; `AdvanceTweens` drops it from the list
// later.
void Tween::Kill() const { Set(track, &Track::killed, true); }

Routine Tween::operator co_await() const { return UntilFinished(track); }

Sequence Sequence::Append(Tween step) const {
  if (track && step.track) track.As<SequenceTrack>()->Append(TakeFromFrameLoop(step.track));
  return *this;
}

Sequence Sequence::Join(Tween step) const {
  if (track && step.track) track.As<SequenceTrack>()->Join(TakeFromFrameLoop(step.track));
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (track) track.As<SequenceTrack>()->Append(std::make_unique<Gap>(track->owner, track->owner, seconds));
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (!track) return *this;
  // A step of no length completes as soon as the sequence reaches its start, which makes
  // `onComplete` the callback.
  auto call = std::make_unique<Gap>(track->owner, track->owner, 0);
  call->onComplete = std::move(callback);
  track.As<SequenceTrack>()->Append(std::move(call));
  return *this;
}

void KillTweensOf(Ref<Entity> target) {
  if (!target) return;
  for (const auto& track : *tracks) {
    // Steps inside a sequence are not in this list; they stop with the sequence if that has this
    // target.
    if (track && track->target == target) track->killed = true;
  }
}

Ref<Track> detail::StartTrack(std::unique_ptr<Track> track) {
  return *tracks->emplace_back(std::move(track));
}

void detail::AdvanceTweens() {
  const float scaled = Time::Delta(Clock::Scaled);
  const float unscaled = Time::Delta(Clock::Unscaled);
  bool anyEnded = false;
  // Tweens made by a callback on the way begin in the next frame.
  for (std::size_t i = 0, count = tracks->size(); i < count; ++i) {
    // The track itself stays where it is even if a callback adds tweens and the vector grows.
    Track* track = (*tracks)[i].get();
    try {
      if (track) track->Advance(track->clock == Clock::Scaled ? scaled : unscaled);
    } catch (const std::exception& error) {
      // Killed, so that it does not run, and perhaps throw, again in the next frame.
      track->killed = true;
      ReportError(track->owner, error);
    }
    anyEnded |= !track || !track->IsActive();
  }
  // Erased after the loop, whose indices must hold, and in order, so that older tweens still go
  // first.
  if (anyEnded) std::erase_if(*tracks, [](const auto& track) { return !track || !track->IsActive(); });
}

}  // namespace engine
