/*
 * Turns an image or sprite into quads and triangles that pair an area in pixels with texels of the
 * atlas. Plain sprites are fitted whole into the area and then cut by their fill, as a sector or
 * up to a limit. Images with a corner are instead drawn as a grid of nine cells, each cut by the
 * same limit. Areas have y pointing up, and what comes out empty adds nothing to the batch.
 */
#include "desktop/render/ui/image_painter.h"

namespace desktop {

using namespace engine;

namespace {

/// In layout units. A taller sprite is a soft backdrop, and is stretched from this height to spare the atlas.
constexpr float kTallestSprite = 900;

/// The corner, opposite the area's origin, of the part that is filled.
Vec2 FillLimit(const Image& image, const Area& area) {
  const float share = Clamp01(image.fillAmount);
  return area.At(image.fill == Image::Fill::Vertical ? Vec2(1, share) : Vec2(share, 1));
}

/// Where a clock's hand that has made that share of a turn leaves the unit square.
Vec2 EdgePoint(float turn) {
  const Vec2 hand(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
  // Dividing by the longer component pushes the hand out to the square's edge. A turn of 0 gives
  // the top middle (0.5, 1), and 0.125 gives the corner (1, 1), so turns run clockwise.
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void ImagePainter::Paint(const Image& image, const Area& area) {
  if (image.corner > 0) return PaintSliced(image, area);
  const Patch patch = Fitted(image.sprite, area);
  if (image.fill == Image::Fill::Radial) {
    PaintSector(patch, Clamp01(image.fillAmount));
  } else {
    PaintUpTo(patch, FillLimit(image, patch.area));
  }
}

void ImagePainter::Paint(const Sprite& sprite, const Area& area) {
  const Patch patch = Fitted(sprite, area);
  batch.AddQuad(patch.area, patch.texels);
}

ImagePainter::Patch ImagePainter::Fitted(const Sprite& sprite, const Area& area) {
  // With no sprite the area is filled evenly: the texel area has no size, so every vertex samples
  // the same white point.
  if (sprite.name.empty()) return {area, {art.WhiteTexel(), {}}};
  const float height = std::floor(std::min(area.size.y, area.size.x / art.ShapeOf(sprite)));
  const PixelRect texels = art.SpriteAt(sprite, static_cast<int>(std::min(height, kTallestSprite * density)));
  if (texels.empty()) return {};
  // Scales by the height really obtained. At density 2 a sprite 2000 pixels high is requested at
  // 1800 and stretched by 2000 / 1800.
  const Vec2 size = Vec2(texels.width, texels.height) * (height / texels.height);
  return {{area.min + glm::floor((area.size - size) / 2.0f), size}, TexelsOf(texels)};
}

void ImagePainter::PaintSliced(const Image& image, const Area& area) {
  // Limited to half of either side, so that opposite corners never overlap in a small area.
  const float corner = std::floor(std::min({image.corner * density, area.size.x / 2, area.size.y / 2}));
  const PixelRect place = art.SpriteAt(image.sprite, 2 * static_cast<int>(corner));
  if (place.empty()) return;
  const Area texels = TexelsOf(place);
  const Vec2 cuts[] = {area.min, area.min + corner, area.Max() - corner, area.Max()};
  // The two inner cuts coincide, so the corners show the sprite's quarters, and the cells between
  // them stretch its middle lines.
  const Vec2 texelCuts[] = {texels.min, texels.At({0.5f, 0.5f}), texels.At({0.5f, 0.5f}), texels.Max()};
  const auto cell = [](const Vec2* lines, int column, int row) {
    const Vec2 min(lines[column].x, lines[row].y);
    return Area{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      PaintUpTo({cell(cuts, column, row), cell(texelCuts, column, row)}, FillLimit(image, area));
    }
  }
}

void ImagePainter::PaintSector(const Patch& patch, float share) {
  constexpr float kEighth = 0.125f;
  // The square's corners lie at odd eighths of a turn, so no triangle cuts across one. A share of
  // 0.3 gives triangles ending at 0.125, 0.25 and 0.3.
  for (float turn = 0; turn < share; turn += kEighth) {
    batch.AddTriangle(patch.area, patch.texels,
                      {Vec2(0.5f), EdgePoint(turn), EdgePoint(std::min(turn + kEighth, share))});
  }
}

void ImagePainter::PaintUpTo(const Patch& patch, Vec2 limit) {
  const Vec2 size = glm::min(patch.area.size, limit - patch.area.min);
  if (size.x <= 0 || size.y <= 0) return;
  // The texels are cut by the same share as the area, so a partly filled picture is cropped and
  // not squeezed.
  batch.AddQuad({patch.area.min, size}, {patch.texels.min, patch.texels.size * size / patch.area.size});
}

}  // namespace desktop
