#pragma once

#include <memory>
#include <vector>

#include "desktop/render/culling.h"
#include "desktop/render/model_painter.h"

namespace desktop {

/// The depths that the sun sees. Baked scenery is drawn into a copy that is kept for as long as the camera
/// looks at much the same place, so a frame pays only for the things that can move.
class ShadowMap {
 public:
  explicit ShadowMap(ModelPainter& painter) : painter(painter) {}

  /// Chooses the part of the world that gets shadows, and writes it into `frame`.
  void Aim(const engine::DrawList& list, FrameUniforms& frame);
  /// Leaves the map bound for the models' programs, and the viewport changed.
  void Draw(const engine::DrawList& list, const FrameUniforms& frame);

 private:
  struct Target {
    Target();

    GlTexture depths;
    GlFramebuffer framebuffer;
  };

  struct Scenery {
    std::weak_ptr<const engine::Model> model;
    engine::Mat4 pose;
  };

  bool SceneryHasChanged(const engine::DrawList& list) const;
  void DrawScenery(const engine::DrawList& list, const Frustum& sunView);
  void EraseMovers();
  void DrawMovers(const engine::DrawList& list, const FrameUniforms& frame, const Frustum& sunView);

  ModelPainter& painter;
  Target still, whole;
  engine::Vec3 center, toSun;
  float radius = 0;
  bool hasMoved = true;
  std::vector<Scenery> scenery;  ///< What `still` shows.
  ClipRect differing;            ///< Where `whole` is not the same as `still`.
};

}  // namespace desktop
