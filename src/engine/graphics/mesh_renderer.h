#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/model.h"
#include "engine/scene/object.h"

namespace engine {

/// Draws a model at its object, on its object's layer.
class MeshRenderer : public Component {
 public:
  /// Empty means plain and lit.
  std::shared_ptr<Material> material;
  /// Overrides the material's values for this renderer alone.
  PropertyBlock properties;
  /// Only things on the layers `Default` and `OutsideGlass` ever do.
  bool castsShadow = true;

  /// Each joint of the model follows the object of its name below `rig` (below this object, when empty);
  /// missing ones are added. Clothes, skeleton and costume move as one by sharing a rig. Switching a joint's
  /// object off hides its parts.
  void SetModel(SharedModel newModel, Ref<Object> rig = {});
  const SharedModel& model() const { return shown; }

  /// Its material, first replaced by a copy if anyone shares it.
  Material& OwnMaterial();

  /// Takes the vertices of that joint into the world.
  Mat4 JointPose(int joint) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  SharedModel shown;
  std::vector<Ref<Object>> jointObjects;
};

/// Gives `object` a renderer of that model: `AddModel(parent.AddChild("Bench"), LoadModel("town/bench"))`.
MeshRenderer& AddModel(Object& object, SharedModel model, Ref<Object> rig = {});

/// Bakes things that never move, placed in the space of `parent`, and gives it a child for each chunk.
void AddBakedModels(Object& parent, std::span<const PlacedModel> placed);

/// A new top-level object that draws a unit cube and has a collider.
Object& CreateCube();

/// The shaders that a loading screen prepares.
class ShaderVariantCollection {
 public:
  void WarmUp() const;
};

}  // namespace engine
