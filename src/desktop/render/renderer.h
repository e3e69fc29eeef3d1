#pragma once

#include "desktop/render/picture.h"
#include "desktop/render/scene_renderer.h"
#include "desktop/render/ui/ui_renderer.h"
#include "engine/device/display.h"

namespace desktop {

/// Draws whole frames into the current context's window. Showing them is up to the window's owner.
class Renderer : public engine::Display {
 public:
  /// The part of the framebuffer that the game fills; the rest is bars. While it is empty, nothing is drawn.
  PixelRect viewport;

  explicit Renderer(PixelRect viewport) : viewport(viewport) {}

  void DrawFrame() override;
  void WarmUpShaders() override { scene.WarmUp(); }

  /// Draws what `camera` sees into `rect`, over what is there. See `SceneRenderer::Draw` for the state it
  /// leaves.
  void DrawCamera(const engine::Camera& camera, PixelRect rect);

  /// Of the last frame, shadows included.
  const DrawStats& stats() const { return counted; }
  Picture Screenshot() const { return ReadPixels(viewport); }

 private:
  DrawStats counted;
  SceneRenderer scene{counted};
  engine::DrawList list;
  UiRenderer ui{counted, [this](const engine::Camera& camera, PixelRect rect) { DrawCamera(camera, rect); }};
};

}  // namespace desktop
