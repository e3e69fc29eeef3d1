#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace engine {

namespace detail {
class Track;
}

enum class LoopType { Restart, Yoyo };

/// A handle to a tween, made by `Component::Tweens()`. The tween starts by itself, takes its start value
/// when it begins to play, and ends with its owner or its target. Every call on a finished or default
/// handle does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<detail::Track> track) : track(track) {}

  // Settings, to be chained right after making the tween.
  /// The default is OutQuad.
  Tween With(Ease ease) const;
  /// Waits before the first loop only.
  Tween Delay(float seconds) const;
  /// Plays `count` times in all, or `kForever`.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// The end value is added to the start value.
  Tween Relative() const;
  Tween Unscaled() const;
  /// What `KillTweensOf` finds it by. A tween of an object or a component has that as its target already.
  Tween Target(Ref<Entity> target) const;
  /// Waits for `Restart`.
  Tween Paused() const;
  /// Stays after it has completed, so that it can be restarted.
  Tween KeepAlive() const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  /// Not yet killed or, unless kept alive, completed.
  bool IsActive() const;
  /// Plays again from the start value that it took the first time.
  void Restart() const;
  /// Jumps to the end state and runs the callbacks on the way. An endless loop ends as its first lap does.
  void Complete() const;
  /// Stops where it stands, with no completion.
  void Kill() const;

  /// Until it has completed or was killed.
  Routine operator co_await() const;

 protected:
  friend class Sequence;

  Ref<detail::Track> track;
};

/// Tweens, pauses and calls, played in order. A tween that is put in belongs to the sequence from then on.
class Sequence : public Tween {
 public:
  Sequence() = default;
  using Tween::Tween;

  Sequence Append(Tween step) const;
  /// Starts together with the step appended last.
  Sequence Join(Tween step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
};

/// Kills every tween whose target this is, but for those inside a sequence.
void KillTweensOf(Ref<Entity> target);

namespace detail {
void AdvanceTweens();
}

}  // namespace engine
