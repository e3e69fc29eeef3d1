#pragma once

#include <functional>
#include <memory>

#include "engine/scene/object.h"

namespace engine {

/// A source object: the recipe from which `Instantiate` makes copies. Equal to its own copies only.
class Prefab {
 public:
  Prefab() = default;
  /// `build` fills in and wires a new, still inactive object. It captures values and `Ref`s only.
  Prefab(std::string name, std::function<void(Object&)> build)
      : recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

  explicit operator bool() const { return recipe != nullptr; }
  bool operator==(const Prefab&) const = default;

 private:
  friend Object& Instantiate(const Prefab&, Ref<Object>, const std::function<void(Object&)>&);

  struct Recipe {
    std::string name;
    std::function<void(Object&)> build;
  };

  std::shared_ptr<const Recipe> recipe;
};

/// Builds a copy as the last child of `parent` (of the scene, when empty), lets `prepare` adjust it and
/// then brings it alive. Throws, leaving nothing behind, when the prefab is empty or its recipe throws.
Object& Instantiate(const Prefab& prefab, Ref<Object> parent = {},
                    const std::function<void(Object&)>& prepare = {});

/// A copy at the given world pose.
Object& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// A copy that is switched off and has never been active, as a pool wants it.
Object& InstantiateInactive(const Prefab& prefab, Ref<Object> parent = {});

}  // namespace engine
