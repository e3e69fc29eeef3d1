/*
 * Builds a copy under a dormant object, so that the recipe and `prepare` finish their work before
 * waking it lets any handler run. The other overloads only supply a `prepare` step.
 */
#include "engine/scene/prefab.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {

Object& Instantiate(const Prefab& prefab, Ref<Object> parent, const std::function<void(Object&)>& prepare) {
  if (!prefab) throw EmptyRefError("An empty prefab was instantiated");
  Object& copy = Lifecycle::AddDormantChild(parent ? *parent : Scenes::Root(), prefab.recipe->name);
  try {
    prefab.recipe->build(copy);
    if (prepare) prepare(copy);
  } catch (...) {
    // Components of the unfinished copy were never created, so this calls no `OnDestroy`.
    Lifecycle::DestroyNow(copy);
    throw;
  }
  Lifecycle::Wake(copy);
  return copy;
}

Object& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Ref<Object> parent) {
  return Instantiate(prefab, parent, [&](Object& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

Object& InstantiateInactive(const Prefab& prefab, Ref<Object> parent) {
  // The switch goes off while the copy is dormant, so `Wake` finds no change in activity.
  return Instantiate(prefab, parent, [](Object& copy) { copy.SetActive(false); });
}

}  // namespace engine
