/*
 * Packs bordered copies of pictures into one square texture. Add takes a place on a shelf that
 * ShelfFor finds or opens, uploads the copy there and returns the rectangle inside the border.
 * Reset forgets the shelves, so rectangles returned before it no longer hold.
 */
#include "desktop/render/ui/atlas.h"

namespace desktop {
namespace {

/// With a clear border, so that filtering never reaches a neighbour.
Picture Bordered(const Picture& picture) {
  Picture bordered{picture.width + 2, picture.height + 2, {}};
  // New pixels are zeroed, so whatever the copy below leaves untouched is the clear border.
  bordered.pixels.resize(bordered.width * bordered.height);
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(&picture.pixels[y * picture.width], picture.width,
                &bordered.pixels[(y + 1) * bordered.width + 1]);
  }
  return bordered;
}

}  // namespace

PixelRect Atlas::Add(const Picture& picture) {
  if (picture.pixels.empty()) return {};
  const Picture bordered = Bordered(picture);
  Shelf* shelf = ShelfFor(bordered.width, bordered.height);
  if (!shelf) {
    full = true;
    return {};
  }
  const int x = std::exchange(shelf->used, shelf->used + bordered.width);
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf->y, bordered.width, bordered.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bordered.pixels.data());
  return {x + 1, shelf->y + 1, picture.width, picture.height};
}

bool Atlas::Grow() {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (side * 2 > largest) return false;
  Reset(side * 2);
  return true;
}

void Atlas::Reset(int newSide) {
  shelves.clear();
  full = false;
  // At an unchanged side the old texels stay; later uploads overwrite them, border included.
  if (std::exchange(side, newSide) == newSide) return;
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SetSampling(GL_CLAMP_TO_EDGE);
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves) {
    // A picture 20 high may use a shelf of 30, as 20 * 3 >= 30 * 2, but not one of 31, where over
    // a third would be wasted.
    const bool snug = height <= shelf.height && height * 3 >= shelf.height * 2;
    if (snug && shelf.used + width <= side) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  if (width > side || top + height > side) return nullptr;
  return &shelves.emplace_back(Shelf{top, height});
}

}  // namespace desktop
