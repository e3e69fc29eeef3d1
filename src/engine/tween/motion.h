#pragma once

#include "engine/base/math.h"
#include "engine/tween/track.h"

namespace engine::detail {

/// A track made of two functions: `start()` returns what is taken when it begins, and `write(taken, t,
/// relative)` writes the state at the eased fraction `t`.
template <class Start, class Write>
class Motion : public Track {
 public:
  Motion(Ref<Entity> owner, Ref<Entity> subject, float duration, Start start, Write write)
      : Track(owner, subject, std::max(duration, 0.0f)), write(std::move(write)), start(std::move(start)) {}

 private:
  void Begin() override { taken = start(); }
  void Show(double lapTime) override {
    write(taken, Eased(ease, lapLength > 0 ? lapTime / lapLength : 1), relative);
  }

  std::invoke_result_t<Start> taken{};
  Write write;
  Start start;
};

/// `subject` is also the tween's target.
template <class Start, class Write>
Tween StartMotion(Ref<Entity> owner, Ref<Entity> subject, float duration, Start start, Write write) {
  if (!subject) ThrowEmptyRef();
  auto motion =
      std::make_unique<Motion<Start, Write>>(owner, subject, duration, std::move(start), std::move(write));
  motion->target = subject;
  return Tween(StartTrack(std::move(motion)));
}

/// From what `get` returns to `to`, along a straight line that ends exactly there.
template <class T, class Get, class Set>
Tween StartBlend(Ref<Entity> owner, Ref<Entity> subject, T to, float duration, Get get, Set set) {
  return StartMotion(owner, subject, duration, std::move(get), [to, set](T from, float t, bool relative) {
    const T end = relative ? from + to : to;
    set(t == 1 ? end : Lerp(from, end, t));
  });
}

}  // namespace engine::detail
