#pragma once

#include <map>
#include <utility>

#include "desktop/render/picture.h"

struct _TTF_Font;

namespace desktop {

/// The game's typeface. Measures are shares of the font size.
class Font {
 public:
  struct Glyph {
    Picture picture;  ///< White, with no margin; empty for a space.
    int left = 0;     ///< Pixels from the pen to the picture's left edge.
    int top = 0;      ///< Pixels from the baseline up to its top edge.
  };

  /// Throws `AssetError`.
  Font();
  Font(const Font&) = delete;
  ~Font();

  float capHeight() const { return capitals; }
  /// How far the pen moves from `character` to `next`, which is 0 at the end of a line.
  float Advance(char32_t character, char32_t next);

  /// With `stroke` above 0, a band along the letter's edge that reaches that many pixels to each side.
  Glyph Draw(char32_t character, int pixelSize, int stroke);

 private:
  void Select(int pixelSize, int stroke);
  Picture Render(char32_t character);

  _TTF_Font* face = nullptr;
  float capitals = 0;
  std::map<std::pair<char32_t, char32_t>, float> advances;
};

}  // namespace desktop
