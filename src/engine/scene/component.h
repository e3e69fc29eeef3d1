#pragma once

#include <functional>
#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
class TweenMaker;

/// Exceptions to the hierarchy's order: lower goes first.
struct StartOrder {
  int creation = 0;  ///< `OnCreate` and `OnEnable`.
  int firstFrame = 0;
};

/// One behaviour of an object; made with `Object::Add`. What it starts ends with it:
///
///     when it is             disabled   on a deactivated object   destroyed
///     routine                goes on    ends, and none starts     ends
///     tween, delayed call    goes on    goes on                   dropped
class Component : public Entity {
 public:
  StartOrder order;

  /// The object that carries this component. Not yet there in a constructor.
  Object& Host() const { return *host; }
  std::string Path() const override;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;

  /// Runs the routine's first step at once.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  /// Makes tweens that this component owns; see engine/tween/tweens.h.
  TweenMaker Tweens();

  /// Calls after `seconds` of unscaled time; 0 means next frame.
  void DelayedCall(float seconds, std::function<void()> function);

  /// Calls one of this component's own methods after `seconds` of game time.
  template <class Self>
  void Invoke(void (Self::*method)(), float seconds) {
    InvokeAfter(seconds, [this, method] { (static_cast<Self*>(this)->*method)(); });
  }

 protected:
  /// Once, when the object is first active, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnFrame`.
  virtual void OnFirstFrame() {}
  // Left as they are, these two take the component off the list that is walked every frame. So an override
  // never calls them.
  virtual void OnFrame() { frameStep.wanted = false; }
  virtual void OnLateFrame() { lateStep.wanted = false; }
  virtual void OnDisable() {}
  /// Only after `OnCreate` has run.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// Logs with this component's path as the context.
  void LogHere(LogLevel level, std::string_view message) const;

 private:
  friend class Lifecycle;
  friend Object;

  struct Step {
    bool wanted = true;
    bool listed = false;
  };

  void InvokeAfter(float seconds, std::function<void()> function);

  Object* host = nullptr;
  std::uint32_t routineEpoch = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;  ///< Between `OnEnable` and `OnDisable`.
  bool hadFirstFrame = false;
  Step frameStep;
  Step lateStep;
};

}  // namespace engine
