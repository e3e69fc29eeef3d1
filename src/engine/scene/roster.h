#pragma once

#include <vector>

#include "engine/base/per_run.h"

namespace engine {

/// The enabled components of one kind, in the order they were enabled, for the system that drives or draws
/// them. A component joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Roster {
 public:
  static void Join(T* component) { members->push_back(component); }
  static void Leave(T* component) { std::erase(*members, component); }

  /// For walks that call no game code.
  static const std::vector<T*>& All() { return *members; }

  /// For walks during which members may join or leave. Not reentrant.
  template <class Visit>
  static void ForEach(Visit visit) {
    *walking = *members;
    for (T* member : *walking) {
      if (member->IsActiveAndEnabled()) visit(*member);
    }
  }

 private:
  static inline PerRun<std::vector<T*>> members;
  static inline PerRun<std::vector<T*>> walking;
};

}  // namespace engine
