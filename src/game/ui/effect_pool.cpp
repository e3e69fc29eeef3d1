/*
 * Hands out switched-off copies of an effect and makes another when all are in use, so the pool
 * grows but never shrinks.
 */
#include "game/ui/effect_pool.h"

namespace game {

void EffectPool::Build(Object& owner, std::string name, const Prefab& effect, int size) {
  if (!effect) return;
  source = effect;
  parent = owner.AddChild(std::move(name));
  for (int i = 0; i < size; ++i) Grow();
}

Ref<Object> EffectPool::Take() {
  for (const Ref<Object> copy : copies) {
    // A copy that no longer exists is passed over.
    if (copy && !copy->IsActive()) return copy;
  }
  return source ? Grow() : nullptr;
}

Ref<Object> EffectPool::Grow() { return copies.emplace_back(InstantiateInactive(source, parent)); }

}  // namespace game
