/*
 * Clears the window to the bar colour, then draws the screen camera's view and the UI over it.
 * Counters restart first, so an empty viewport reports zeros.
 */
#include "desktop/render/renderer.h"

namespace desktop {
namespace {

constexpr engine::Color kBars = engine::Color::Hex(0x23263A);

}  // namespace

void Renderer::DrawFrame() {
  counted = {};
  if (viewport.empty()) return;
  glClearColor(kBars.r, kBars.g, kBars.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (const engine::Camera* camera = engine::ScreenCamera()) DrawCamera(*camera, viewport);
  ui.Draw(viewport);
}

void Renderer::DrawCamera(const engine::Camera& camera, PixelRect rect) {
  list.Collect(camera);
  scene.Draw(list, rect);
}

}  // namespace desktop
