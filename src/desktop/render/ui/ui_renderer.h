#pragma once

#include <functional>

#include "desktop/render/ui/image_painter.h"
#include "desktop/render/ui/label_painter.h"

namespace engine {
class Camera;
class UiParticles;
}  // namespace engine

namespace desktop {

/// Draws the canvases: in one call, and one more after each model view.
class UiRenderer {
 public:
  using DrawCamera = std::function<void(const engine::Camera&, PixelRect)>;

  /// Throws `AssetError` when the font or the shader is broken.
  UiRenderer(DrawStats& stats, DrawCamera drawCamera) : stats(stats), drawCamera(std::move(drawCamera)) {}

  void Draw(PixelRect viewport);

 private:
  struct ModelBreak {
    int afterVertex = 0;
    const engine::Camera* camera = nullptr;
    PixelRect rect;
  };

  void Collect(PixelRect viewport);
  void Add(const engine::Graphic& graphic, float alpha, PixelRect viewport);
  void AddParticles(const engine::UiParticles& emitter);
  /// Sets the batch's pose to the object's, and returns its rectangle in whole pixels.
  engine::Area PoseAt(const engine::Object& object);
  void DrawVertices(int first, int end, PixelRect viewport);

  DrawStats& stats;
  DrawCamera drawCamera;
  UiArt art;
  UiBatch batch;
  ImagePainter images{art, batch};
  LabelPainter labels{art, batch};
  std::vector<ModelBreak> breaks;
  float density = 1;
};

}  // namespace desktop
