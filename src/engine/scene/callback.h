#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

/// Logs one error that names `owner`.
void ReportError(Ref<Entity> owner, const std::exception& error);

/// How the engine calls into the game: an exception ends that one call, not the frame.
template <class Function>
void RunGuarded(Ref<Entity> owner, Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    ReportError(owner, error);
  }
}

/// A function to be called later that does nothing once its owner is destroyed, which makes it safe to
/// capture the owner's `this`.
///
///     Controller::RewardedVideo({this, [this](bool granted) { ... }}, placement);
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Ref<Entity> owner, std::function<void(Args...)> function)
      : owner(owner), function(std::move(function)) {}

  /// Calls `method` on `target`, which owns the callback. The method takes all the arguments or none.
  template <class Target, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Target&& target, Method method)
      : owner(target) {
    function = [self = &*ToRef(target), method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, decltype(self), Args...>) {
        (self->*method)(args...);
      } else {
        (self->*method)();
      }
    };
  }

  explicit operator bool() const { return static_cast<bool>(owner); }
  Ref<Entity> Owner() const { return owner; }

  /// An exception is logged, not passed on.
  void operator()(Args... args) const {
    // Called through a copy, since a callback may overwrite the variable that holds it.
    if (owner) RunGuarded(owner, [&, copy = function] { copy(args...); });
  }

  /// The same with no copy, which may cost an allocation: for a callback that nothing can overwrite or
  /// destroy while it runs.
  void CallInPlace(Args... args) const {
    if (owner) RunGuarded(owner, [&] { function(args...); });
  }

 private:
  template <class T>
  static Ref<T> ToRef(Ref<T> target) {
    return target;
  }
  template <class T>
  static Ref<T> ToRef(T* target) {
    return target;
  }
  template <std::derived_from<Entity> T>
  static Ref<T> ToRef(T& target) {
    return target;
  }

  Ref<Entity> owner;
  std::function<void(Args...)> function;
};

}  // namespace engine
