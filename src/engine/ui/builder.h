#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// Puts screens together. Each call adds one child to `parent` and returns its main component.
//
//     Object& bar = AddPanel(screen, "Bar", At(kTop, {0, -200}, {600, 120}), kBlack, 60).Host();
//     AddLabel(bar, "Title", Stretched({30, 0}), "Hello", 64);
namespace engine {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Where a rectangle goes within its parent's; see `Rect`.
struct Place {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 offset;
  Vec2 size;
};

/// Of that size, with its centre `offset` away from the parent's `anchor`.
inline Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
/// Fills the parent but for `margin` on each side, and is then moved by `offset`.
inline Place Stretched(Vec2 margin = {}, Vec2 offset = {}) {
  return {{0, 0}, {1, 1}, offset, -2.0f * margin};
}
/// Across the parent's width, with its centre `offsetY` above the height of `anchor`.
inline Place Across(Vec2 anchor, float offsetY, float height, float margin = 0) {
  return {{0, anchor.y}, {1, anchor.y}, {0, offsetY}, {-2 * margin, height}};
}

Canvas& AddCanvas(Object& parent, std::string name, int sortOrder = 0);
/// Draws nothing: a holder for others.
Object& AddRect(Object& parent, std::string name, const Place& place = Stretched());
/// `sprite` names a drawing in assets/sprites/, which `color` tints.
Image& AddImage(Object& parent, std::string name, const Place& place, std::string sprite,
                Color color = kWhite);
/// A plain rectangle with corners of that radius.
Image& AddPanel(Object& parent, std::string name, const Place& place, Color color, float radius = 0);
/// Covers the parent and stops every touch.
Image& AddBlocker(Object& parent, std::string name, Color color);
Label& AddLabel(Object& parent, std::string name, const Place& place, std::string text, float fontSize,
                Color color = kWhite);

/// Makes `face` take touches, as a button on its own object.
Button& MakeButton(Graphic& face);

}  // namespace engine
