/*
 * Adds speed times frame time to a texture offset, so the pace does not depend on the frame rate.
 */
#include "game/gameplay/visuals/texture_scroller.h"

#include "engine/graphics/mesh_renderer.h"

namespace game {

void TextureScroller::OnFirstFrame() { rend = Host().Get<MeshRenderer>(); }

void TextureScroller::OnFrame() {
  offset += Vec2(scrollSpeedX, scrollSpeedY) * Time::Delta();
  rend->OwnMaterial().SetTextureOffset(PropertyId::BaseMap, offset);
}

}  // namespace game
