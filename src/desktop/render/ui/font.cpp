/*
 * Measures and rasterises single characters through SDL_ttf. The open face holds one size and one
 * outline at a time, so Advance and Draw each call Select before they use it. Advances are
 * measured once per pair at a large size and kept as shares of it, while Draw renders afresh at
 * the size asked for.
 */
#include "desktop/render/ui/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/base/assets.h"

namespace desktop {
namespace {

constexpr std::string_view kFile = "fonts/Dosis-ExtraBold.otf";
/// Large enough for whole pixels to measure finely.
constexpr int kMeasuringSize = 512;

std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  // The shift brings alpha to the lowest byte, and the narrowing return drops the other channels.
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

Picture CropToInk(const SDL_Surface& surface) {
  // Both start out of range, so the first inked pixel sets them; if there is none, max stays at -1
  // and the picture is empty.
  glm::ivec2 min(surface.w, surface.h), max(-1);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (CoverageAt(surface, x, y) == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x, y});
    }
  }
  if (max.x < 0) return {};
  Picture picture{max.x - min.x + 1, max.y - min.y + 1, {}};
  picture.pixels.reserve(picture.width * picture.height);
  for (int y = min.y; y <= max.y; ++y) {
    // The coverage goes into all the channels, which makes the white premultiplied, as the batch's
    // blending expects.
    for (int x = min.x; x <= max.x; ++x) picture.pixels.emplace_back().fill(CoverageAt(surface, x, y));
  }
  return picture;
}

}  // namespace

Font::Font() {
  if (TTF_Init() == 0) face = TTF_OpenFont(engine::AssetPath(kFile).c_str(), kMeasuringSize);
  if (!face) throw engine::AssetError(fmt::format("{}: {}", kFile, TTF_GetError()));
  TTF_SetFontHinting(face, TTF_HINTING_NONE);
  int top = 0;
  TTF_GlyphMetrics32(face, 'H', nullptr, nullptr, nullptr, &top, nullptr);
  capitals = static_cast<float>(top) / kMeasuringSize;
}

Font::~Font() {
  TTF_CloseFont(face);
  TTF_Quit();
}

float Font::Advance(char32_t character, char32_t next) {
  const auto [entry, isNew] = advances.try_emplace({character, next});
  if (isNew) {
    // An advance of 256 pixels at this size is stored as 0.5.
    Select(kMeasuringSize, 0);
    int advance = 0;
    TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
    if (next) advance += TTF_GetFontKerningSizeGlyphs32(face, character, next);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Font::Glyph Font::Draw(char32_t character, int pixelSize, int stroke) {
  Glyph glyph;
  Select(pixelSize, 0);
  // Measured without the outline, then moved out by it: with a stroke of 2, a left of 3 becomes 1
  // and a top of 40 becomes 42.
  TTF_GlyphMetrics32(face, character, &glyph.left, nullptr, nullptr, &glyph.top, nullptr);
  Select(pixelSize, stroke);
  glyph.picture = Render(character);
  glyph.left -= stroke;
  glyph.top += stroke;
  return glyph;
}

void Font::Select(int pixelSize, int stroke) {
  TTF_SetFontSize(face, pixelSize);
  TTF_SetFontOutline(face, stroke);
}

Picture Font::Render(char32_t character) {
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255});
  if (!surface) return {};
  Picture picture = CropToInk(*surface);
  SDL_FreeSurface(surface);
  return picture;
}

}  // namespace desktop
