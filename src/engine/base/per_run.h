#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Puts every `PerRun` back to its initial value. The application does this when it starts and ends.
void ResetPerRunState();

namespace detail {

/// Links itself into the list that `ResetPerRunState` walks.
class ResetHook {
 public:
  explicit ResetHook(std::function<void()> reset);
  ResetHook(const ResetHook&) = delete;

 private:
  friend void engine::ResetPerRunState();

  std::function<void()> reset;
  ResetHook* next;
};

}  // namespace detail

/// Static state that lasts for one run of the application rather than of the process, so that one process
/// can launch the game many times. Declare it with static storage only:
///
///     static inline PerRun<int> ThievesKilled;
///     static inline PerRun<bool> isPersonalized{true};
///
/// A static `Ref` or `Event` needs no wrapper: what it points at ends with the run.
template <class T>
class PerRun {
 public:
  PerRun()
      : value(), hook([this] {
          std::destroy_at(&value);
          std::construct_at(&value);
        }) {}
  explicit PerRun(T initial) : value(initial), hook([this, initial] { value = initial; }) {}

  PerRun& operator=(T newValue) {
    value = std::move(newValue);
    return *this;
  }

  operator const T&() const { return value; }
  T& operator*() { return value; }
  T* operator->() { return &value; }

 private:
  T value;
  detail::ResetHook hook;
};

}  // namespace engine
