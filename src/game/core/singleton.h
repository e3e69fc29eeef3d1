#pragma once

#include "game/prelude.h"

namespace game {

/// Makes `self` the `instance` unless a live one is there already, in which case the object of `self` is
/// destroyed. Returns whether `self` stays.
template <class T>
bool BecomeInstanceOrLeave(Ref<T>& instance, T* self) {
  if (!instance) instance = self;
  if (instance != self) Destroy(self->Host());
  return instance == self;
}

}  // namespace game
