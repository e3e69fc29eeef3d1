/*
 * Passes two heights to the shader through the renderer's properties; they come from the fields
 * and are not measured on the mesh.
 */
#include "game/gameplay/visuals/set_dissolve_bounds.h"

#include "engine/graphics/mesh_renderer.h"

namespace game {

void SetDissolveBounds::UpdateBounds() {
  const Ref<MeshRenderer> objectRenderer = Host().Get<MeshRenderer>();
  if (!objectRenderer) return;
  objectRenderer->properties.SetVector(PropertyId::ObjectBoundsMin, {minDissolveHeight, 0});
  objectRenderer->properties.SetVector(PropertyId::ObjectBoundsMax, {maxDissolveHeight, 0});
}

}  // namespace game
