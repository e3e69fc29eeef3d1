/*
 * Turns each lifecycle hook of a component into a call of a function held in a field, so a test
 * can watch or act at that moment.
 */
#pragma once

#include <functional>

#include "engine/scene/component.h"

/// A component whose handlers a test supplies.
struct Probe : engine::Component {
  using Handler = std::function<void()>;

  Handler onCreate, onEnable, onFirstFrame, onFrame, onDisable, onDestroy;

 private:
  static void Call(const Handler& handler) {
    // An unset handler is skipped, since calling an empty `std::function` throws.
    if (handler) handler();
  }

  void OnCreate() override { Call(onCreate); }
  void OnEnable() override { Call(onEnable); }
  void OnFirstFrame() override { Call(onFirstFrame); }
  void OnFrame() override { Call(onFrame); }
  void OnDisable() override { Call(onDisable); }
  void OnDestroy() override { Call(onDestroy); }
};
