#pragma once

#include <map>
#include <tuple>

#include "desktop/render/ui/atlas.h"
#include "desktop/render/ui/font.h"
#include "engine/ui/image.h"

namespace desktop {

/// The UI's sprites and letters, each drawn into the atlas at the very size in pixels that is asked for.
class UiArt {
 public:
  struct Letter {
    PixelRect texels;
    engine::Vec2 corner;  ///< Its bottom left, from the pen on the baseline.
  };

  Font font;

  /// Width over height.
  float ShapeOf(const engine::Sprite& sprite) { return DrawingOf(sprite).shape; }
  /// A broken sprite is logged once and comes out empty.
  PixelRect SpriteAt(const engine::Sprite& sprite, int pixelHeight);
  const Letter& LetterAt(char32_t character, int pixelSize, int stroke);
  /// A point of plain white.
  engine::Vec2 WhiteTexel();

  /// Calls `use` until all that it asks for has fitted, making room in between.
  template <class Use>
  void Fit(Use use) {
    use();
    if (!atlas.overflowed()) return;
    atlas.Clear();
    do {
      ForgetPlaces();
      use();
    } while (atlas.overflowed() && atlas.Grow());
  }

  void Bind() const { atlas.Bind(); }

 private:
  struct Drawing {
    float shape = 1;
    bool broken = false;
    std::map<int, PixelRect> byHeight;
  };

  Drawing& DrawingOf(const engine::Sprite& sprite);
  void ForgetPlaces();

  Atlas atlas;
  PixelRect white;
  std::map<std::string, Drawing> drawings;
  std::map<std::tuple<char32_t, int, int>, Letter> letters;
};

}  // namespace desktop
