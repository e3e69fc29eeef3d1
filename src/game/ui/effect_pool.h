#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Copies of one effect, each of which is free again once it has switched itself off.
class EffectPool {
 public:
  /// Makes `size` copies under a new child of `owner`; nothing when `effect` is not set.
  void Build(Object& owner, std::string name, const Prefab& effect, int size);
  /// The first free copy, still switched off, or a new one. Empty when there is no effect.
  Ref<Object> Take();

 private:
  Ref<Object> Grow();

  Prefab source;
  Ref<Object> parent;
  std::vector<Ref<Object>> copies;
};

}  // namespace game
