#pragma once

#include <vector>

#include "desktop/render/model_painter.h"
#include "desktop/render/shadow_map.h"

namespace desktop {

/// Draws what a camera sees: shadows, models, sky, the see-through glass and effects.
class SceneRenderer {
 public:
  /// Throws `AssetError` when a shader is broken.
  explicit SceneRenderer(DrawStats& stats);

  /// Draws into that part of the window's framebuffer. It leaves depth, stencil, scissor, culling and
  /// blending switched off, and the viewport, program, vertex array and texture changed.
  void Draw(const engine::DrawList& list, PixelRect viewport);

  /// Draws a speck with every program, since drivers finish compiling only at the first use.
  void WarmUp();

 private:
  using Pass = ModelPainter::Pass;
  using Items = std::vector<const engine::DrawItem*>;

  void SortVisible(const engine::DrawList& list, const FrameUniforms& frame);
  void DrawHands();
  void DrawWorld(Pass pass, engine::Layer layer);
  void DrawOutlines(const Items& items);
  void DrawSky();
  void TintGlass();
  void DrawBillboards(const engine::Billboards& billboards);

  DrawStats& stats;
  ModelPainter painter;
  ShadowMap shadowMap{painter};
  WorldProgram skyProgram{"sky"};
  WorldProgram billboardProgram{"billboard"};
  GlBuffer worldFrame, studioFrame, billboardBuffer;
  GlVertexArray skyLayout, billboardLayout;
  GlTexture particleShapes;

  Items world, hands, glasses;  ///< Nearest first.
};

}  // namespace desktop
