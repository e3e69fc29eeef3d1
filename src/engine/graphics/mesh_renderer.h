#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/scene/object.h"

namespace engine {

/// Draws a mesh at its object, on its object's layer.
class MeshRenderer : public Component {
 public:
  /// Empty means plain and lit.
  std::shared_ptr<Material> material;
  /// Overrides the material's values for this renderer alone.
  PropertyBlock properties;

  /// Its material, first replaced by a copy if anyone shares it.
  Material& OwnMaterial();
};

/// A new top-level object that draws a unit cube and has a collider.
Object& CreateCube();

/// The shaders that a loading screen prepares.
class ShaderVariantCollection {
 public:
  void WarmUp() const;
};

}  // namespace engine
