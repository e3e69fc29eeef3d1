/*
 * Polls the scanner's touched flag each frame, changes the material when it flips and scrolls the
 * texture while lit.
 */
#include "game/gameplay/tools/lines.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/gameplay/tools/scanner_controller.h"

namespace game {

void Lines::OnFirstFrame() {
  rend = Host().Get<MeshRenderer>();
  Show(false);
}

void Lines::OnFrame() {
  const bool lit = scannerController->hasBeenActivatedByTouch();
  // Only on a change, because `Show` makes a new material each time.
  if (lit != currentActiveState) Show(lit);
  if (!lit) return;
  offset += Vec2(scrollSpeedX, scrollSpeedY) * Time::Delta();
  rend->material->SetTextureOffset(PropertyId::BaseMap, offset);
}

void Lines::Show(bool lit) {
  currentActiveState = lit;
  const std::shared_ptr<const Material>& look = lit ? transparentMaterial : opaqueBlackMaterial;
  // A copy, so scrolling does not shift the shared material.
  rend->material = look ? std::make_shared<Material>(*look) : std::make_shared<Material>();
}

}  // namespace game
