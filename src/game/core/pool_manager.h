#pragma once

#include <deque>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Prepares copies of source objects in advance, hands them out and takes them back.
class PoolManager : public Component {
 public:
  struct Pool {
    Prefab source;
    int size = 0;
  };

  /// The one created last.
  static inline Ref<PoolManager> Instance;

  /// Lists each source once.
  std::vector<Pool> pools;

  /// An idle copy, or a new one when none is idle. Empty for a source that no pool lists.
  static Ref<Object> SpawnFromPool(const Prefab& source, Vec3 position, Quat rotation,
                                   Ref<Object> parent = {});
  /// Ignores an object that is not handed out.
  static void DespawnToPool(Ref<Object> obj);
  /// After `delay` seconds of game time.
  static void DespawnToPool(Ref<Object> obj, float delay);

 private:
  struct Copies {
    Prefab source;
    std::deque<Ref<Object>> idle = {};
    std::vector<Ref<Object>> handedOut = {};
  };

  void OnCreate() override;

  Copies* CopiesOf(const Prefab& source);

  std::vector<Copies> poolDictionary;
};

}  // namespace game
