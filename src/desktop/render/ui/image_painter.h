#pragma once

#include "desktop/render/ui/art.h"
#include "desktop/render/ui/batch.h"

namespace desktop {

/// Turns images into triangles of the batch, in its present pose and colour. Areas are in pixels.
class ImagePainter {
 public:
  /// Pixels to a layout unit.
  float density = 1;

  ImagePainter(UiArt& art, UiBatch& batch) : art(art), batch(batch) {}

  void Paint(const engine::Image& image, const engine::Area& area);
  void Paint(const engine::Sprite& sprite, const engine::Area& area);

 private:
  struct Patch {
    engine::Area area;
    engine::Area texels;
  };

  /// The whole sprite, as large as fits in the middle of `area`.
  Patch Fitted(const engine::Sprite& sprite, const engine::Area& area);
  void PaintSliced(const engine::Image& image, const engine::Area& area);
  void PaintSector(const Patch& patch, float share);
  /// What lies left of and below `limit`.
  void PaintUpTo(const Patch& patch, engine::Vec2 limit);

  UiArt& art;
  UiBatch& batch;
};

}  // namespace desktop
