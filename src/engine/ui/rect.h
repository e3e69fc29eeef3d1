#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A rectangle in an object's own space.
struct Area {
  Vec2 min;
  Vec2 size;

  Vec2 Max() const { return min + size; }
  /// The point at those fractions of the width and height.
  Vec2 At(Vec2 fractions) const { return min + size * fractions; }
  bool Contains(Vec2 point) const;
};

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

  Rect();

  /// Puts the object on its anchor now. That also happens when it is shown and before every picture.
  void Anchor();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The object's rectangle: its `Rect`'s, the screen for a canvas, and a mere point for anything else.
Area AreaOf(const Object& object);

/// Anchors its active children side by side around its centre, and is as wide as they need.
class Row : public Component {
 public:
  float spacing = 0;
  /// Beyond the first and the last child.
  float padding = 0;

  /// How far right of the row's centre the middle of `child` goes.
  float OffsetOf(const Object& child) const;
  float Width() const;

 private:
  /// What the active children before `end` take up, each with the gap that follows it.
  float WidthBefore(const Object* end) const;
};

namespace detail {
void LayOutUi();
}

}  // namespace engine
