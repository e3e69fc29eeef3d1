#pragma once

#include "desktop/render/picture.h"

namespace desktop {

/// One texture that small pictures are packed into, shelf by shelf, as they are first needed.
class Atlas {
 public:
  Atlas() { Reset(kSmallest); }

  /// Where the picture now lies, its top row at `y`. Empty when there is no room.
  PixelRect Add(const Picture& picture);
  /// Whether something has found no room since the last clearing.
  bool overflowed() const { return full; }

  void Clear() { Reset(side); }
  /// Clears it and doubles its side, unless the driver allows no more.
  bool Grow();

  void Bind() const { glBindTexture(GL_TEXTURE_2D, texture.id()); }

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };

  static constexpr int kSmallest = 1024;

  void Reset(int newSide);
  Shelf* ShelfFor(int width, int height);

  GlTexture texture;
  int side = 0;
  std::vector<Shelf> shelves;
  bool full = false;
};

}  // namespace desktop
