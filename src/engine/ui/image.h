#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// Names a drawing in assets/sprites/. A default one is a plain rectangle.
struct Sprite {
  std::string name;

  bool operator==(const Sprite&) const = default;
};

/// The `width` and `height` that the drawing's file states. Throws `AssetError`.
Vec2 NativeSize(const Sprite& sprite);

class Image : public Graphic {
 public:
  /// From the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  /// Keeps its shape: it is centred in a rectangle of another one.
  Sprite sprite;
  /// Above 0, the sprite is nine-sliced: its quarters become corners of this size, and what lies between them
  /// is stretched. A disc so makes any rounded rectangle.
  float corner = 0;
  Fill fill = Fill::Horizontal;
  /// The share of the image that is drawn.
  float fillAmount = 1;

  /// Gives the rectangle the size at which the sprite was drawn.
  void SetNativeSize();
};

}  // namespace engine
