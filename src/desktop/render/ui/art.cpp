/*
 * Looks up sprites and letters by their pixel size and draws each into the atlas on first request.
 * Places are valid only until `ForgetPlaces`, which `Fit` calls when the atlas has to be filled
 * anew.
 */
#include "desktop/render/ui/art.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace desktop {

using namespace engine;

namespace {

/// False, with the reason in the log, when `load` meets a broken asset.
bool TryLoading(const auto& load) {
  try {
    load();
    return true;
  } catch (const AssetError& error) {
    Log::Write(LogLevel::Error, error.what());
    return false;
  }
}

}  // namespace

PixelRect UiArt::SpriteAt(const Sprite& sprite, int pixelHeight) {
  Drawing& drawing = DrawingOf(sprite);
  if (drawing.broken || pixelHeight <= 0) return {};
  // The entry exists before loading starts, so a failure leaves an empty place.
  const auto [entry, isNew] = drawing.byHeight.try_emplace(pixelHeight);
  PixelRect& place = entry->second;
  if (!isNew) return place;
  drawing.broken = !TryLoading([&] {
    Picture picture = LoadSvg("sprites/" + sprite.name + ".svg", 0, pixelHeight);
    picture.Premultiply();
    place = atlas.Add(picture);
  });
  return place;
}

const UiArt::Letter& UiArt::LetterAt(char32_t character, int pixelSize, int stroke) {
  const auto [entry, isNew] = letters.try_emplace({character, pixelSize, stroke});
  if (isNew) {
    const Font::Glyph glyph = font.Draw(character, pixelSize, stroke);
    // With a top of 10 and a height of 14, the bottom lies at -4, below the baseline.
    entry->second = {atlas.Add(glyph.picture), Vec2(glyph.left, glyph.top - glyph.picture.height)};
  }
  return entry->second;
}

Vec2 UiArt::WhiteTexel() {
  if (white.empty()) white = atlas.Add({2, 2, std::vector<Picture::Pixel>(4, {255, 255, 255, 255})});
  // The point is the corner shared by four white texels, so linear filtering can't mix in a
  // neighbour.
  return Vec2(white.x + 1, white.y + 1);
}

UiArt::Drawing& UiArt::DrawingOf(const Sprite& sprite) {
  const auto [entry, isNew] = drawings.try_emplace(sprite.name);
  Drawing& drawing = entry->second;
  if (isNew)
    drawing.broken = !TryLoading([&] { drawing.shape = NativeSize(sprite).x / NativeSize(sprite).y; });
  return drawing;
}

void UiArt::ForgetPlaces() {
  white = {};
  letters.clear();
  // Shapes and `broken` flags survive, so no failed sprite is loaded or logged again.
  for (auto& [name, drawing] : drawings) drawing.byHeight.clear();
}

}  // namespace desktop
