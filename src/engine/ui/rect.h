#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Gives a UI object its rectangle within its parent's. The object's local position is the offset of the
/// pivot from the anchor, and its world position is a screen point.
class Rect : public Component {
 public:
  /// Fractions of the parent's rectangle. Where they differ, the rectangle stretches with the parent.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// Added to the span between the anchors.
  Vec2 size;
};

}  // namespace engine
