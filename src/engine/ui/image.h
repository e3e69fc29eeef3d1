#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// Names a drawing in assets/sprites/. A default one is a plain rectangle.
struct Sprite {
  std::string name;

  bool operator==(const Sprite&) const = default;
};

class Image : public Graphic {
 public:
  Sprite sprite;
  /// The share of the image that is drawn.
  float fillAmount = 1;

  /// Gives the rectangle the size at which the sprite was drawn.
  void SetNativeSize();
};

}  // namespace engine
