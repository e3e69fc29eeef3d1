#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/clock.h"
#include "engine/scene/ref.h"

namespace engine {

namespace detail {
struct RoutineRun;
}

/// A function that can wait. Start it with `Component::Start`, or `co_await` it inside another routine.
/// It takes its arguments by value, and is never a lambda with captures.
///
/// GCC 12 destroys twice the captures of a temporary lambda, and the members of a temporary aggregate,
/// inside a `co_await` expression: put such a value in a named variable first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
  }

 private:
  friend detail::RoutineRun;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// What `Seconds`, `NextFrame` and `EndOfFrame` return.
class [[nodiscard]] Wait {
 public:
  enum class Kind { Time, NextFrame, EndOfFrame };

  explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

 private:
  Kind kind;
  float seconds;
};

/// Game time; at least until the next frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Time, seconds); }
inline Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
/// Until this frame has been drawn.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

/// Tests `condition` at once and then every frame.
template <class Condition>
Routine WaitUntil(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "capture only `this`, references and plain values");
  while (!condition()) co_await NextFrame();
}

/// A started routine, which can be stopped or awaited. A default one counts as finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  /// A routine that stops itself goes on to its next wait.
  void Stop() const;

  Routine operator co_await() const;

 private:
  std::weak_ptr<detail::RoutineRun> run;
};

/// Starts an asynchronous task: a routine that ends only with `owner`, whether or not that is active. Its
/// first step runs inside this call.
RoutineHandle StartTask(Ref<Entity> owner, Routine routine);

namespace detail {

/// The routine also ends when `*epoch`, a member of `owner`, changes.
RoutineHandle StartRoutine(Ref<Entity> owner, const std::uint32_t* epoch, Routine routine);
void ResumeRoutines();
void ResumeEndOfFrameRoutines();

}  // namespace detail

}  // namespace engine
