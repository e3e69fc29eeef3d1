/*
 * Keeps a queue of idle copies and a list of handed-out ones for each source. Spawning takes the
 * copy at the front of the queue, and despawning switches it off and puts it at the back. The
 * static calls reach these lists through `Instance`, so a manager must have been created first.
 */
#include "game/core/pool_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/timers.h"

namespace game {

void PoolManager::OnCreate() {
  Instance = this;
  for (const Pool& pool : pools) {
    if (CopiesOf(pool.source)) throw std::invalid_argument("a source object is listed in two pools");
    Copies& copies = poolDictionary.emplace_back(Copies{pool.source});
    for (int i = 0; i < pool.size; ++i) copies.idle.push_back(InstantiateInactive(pool.source));
  }
}

PoolManager::Copies* PoolManager::CopiesOf(const Prefab& source) {
  const auto found = std::ranges::find(poolDictionary, source, &Copies::source);
  return found == poolDictionary.end() ? nullptr : &*found;
}

Ref<Object> PoolManager::SpawnFromPool(const Prefab& source, Vec3 position, Quat rotation,
                                       Ref<Object> parent) {
  Copies* copies = Instance->CopiesOf(source);
  if (!copies) return {};
  // An idle copy goes down with the parent that it was last given.
  std::erase(copies->idle, Ref<Object>());
  // With a `size` of 2, a third spawn before any return makes a third copy, which joins the queue
  // when it is despawned.
  if (copies->idle.empty()) copies->idle.push_back(InstantiateInactive(source));
  const Ref<Object> copy = copies->idle.front();
  copies->idle.pop_front();
  copies->handedOut.push_back(copy);
  copy->SetActive(true);
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  if (parent) copy->SetParent(*parent);
  return copy;
}

void PoolManager::DespawnToPool(Ref<Object> obj) {
  if (!obj) return;
  for (Copies& copies : Instance->poolDictionary) {
    // An object that is already back is in no list, so a second despawn cannot queue it twice.
    if (std::erase(copies.handedOut, obj) == 0) continue;
    obj->SetActive(false);
    copies.idle.push_back(obj);
  }
}

void PoolManager::DespawnToPool(Ref<Object> obj, float delay) {
  CallAfter(delay, Clock::Scaled, {Instance, [obj] { DespawnToPool(obj); }});
}

}  // namespace game
