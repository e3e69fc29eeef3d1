/*
 * Works out where UI rectangles lie from their anchors, their parents and any row they stand in.
 * Sizes are computed on demand up the tree, while origins are stored by Anchor, on enabling and
 * again in LayOutUi.
 */
#include "engine/ui/rect.h"

#include <limits>

#include "engine/device/display.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"

namespace engine {

bool Area::Contains(Vec2 point) const {
  // The upper edges are excluded, so rectangles side by side never share a point.
  return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

// Ahead of every other handler, so that one which runs as its panel is shown finds the panel laid out.
Rect::Rect() { order.creation = std::numeric_limits<int>::min(); }

void Rect::Anchor() {
  const Object& parent = *Host().Parent();
  const Area outer = AreaOf(parent);
  Vec2 origin = outer.At(anchorMin + (anchorMax - anchorMin) * pivot);
  if (const Ref<Row> row = parent.Get<Row>())
    origin = outer.At({0.5f, 0.5f}) + Vec2(row->OffsetOf(Host()), 0);
  Host().SetOrigin({origin, 0});
}

void Rect::OnEnable() {
  Roster<Rect>::Join(this);
  Anchor();
}

void Rect::OnDisable() { Roster<Rect>::Leave(this); }

Area AreaOf(const Object& object) {
  const Rect* rect = object.Get<Rect>().Get();
  if (!rect) return {{}, object.Get<Canvas>() ? Screen::Size() : Vec2()};
  Vec2 size = rect->size;
  if (rect->anchorMin != rect->anchorMax) {
    // A margin of 30 is stored as size -60, so in a parent 600 wide the result is 540.
    size += AreaOf(*object.Parent()).size * (rect->anchorMax - rect->anchorMin);
  }
  if (const Ref<Row> row = object.Get<Row>()) size.x = row->Width();
  return {-size * rect->pivot, size};
}

float Row::OffsetOf(const Object& child) const {
  // Measured between centres: with padding 10, spacing 5 and widths 100 and 50, the row is 175
  // wide and the offsets are -27.5 and 52.5.
  return padding + WidthBefore(&child) + (AreaOf(child).size.x - Width()) / 2;
}

float Row::Width() const {
  const float children = WidthBefore(nullptr);
  return children > 0 ? children - spacing + 2 * padding : 0;
}

float Row::WidthBefore(const Object* end) const {
  float width = 0;
  for (const auto& child : Host().Children()) {
    if (child.get() == end) break;
    const Ref<Rect> rect = child->Get<Rect>();
    // Reads `size` directly, as AreaOf on a stretched child would ask for this row's width again
    // without end.
    if (rect && child->IsActiveSelf()) width += rect->size.x + spacing;
  }
  return width;
}

void detail::LayOutUi() {
  // Any order will do, since Anchor reads the parent's size but not its origin.
  for (Rect* rect : Roster<Rect>::All()) rect->Anchor();
}

}  // namespace engine
