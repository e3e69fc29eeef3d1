/*
 * Breaks a label's text into lines, finds a font size at which they fit, and adds a quad for each
 * visible letter. Paint lays out once and then paints the same lines in layers: outline, thickened
 * face, plain face, each covering the one before. Line widths and advances are in font sizes, so
 * they are multiplied by the pixel size wherever they meet the area.
 */
#include "desktop/render/ui/label_painter.h"

#include <limits>

namespace desktop {

using namespace engine;

namespace {

constexpr int kSmallestSize = 6;
// In font sizes.
constexpr float kLineHeight = 1.18f;
constexpr float kFullDilation = 0.05f;
// Shares of the outline's thickness.
constexpr float kOutlineDrop = 0.45f;
constexpr float kOutlineTracking = 0.25f;

int WholePixels(float pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

void LabelPainter::Paint(const Label& label, const Area& area, float alpha) {
  DecodeUtf8(label.text, characters);
  // Has to be set before LayOut, since AdvanceAt adds it to every advance that is measured.
  tracking = label.outline * kOutlineTracking;
  LayOut(label, area.size);
  if (label.outline > 0) {
    const int stroke = std::max(1, WholePixels(label.outline * pixelSize));
    batch.SetColor(label.outlineColor.WithAlpha(label.outlineColor.a * alpha));
    PaintLetters(label, area, stroke, std::floor(stroke * kOutlineDrop));
  }
  batch.SetColor(label.color.WithAlpha(alpha));
  const int dilation = WholePixels(Label::FaceDilation() * kFullDilation * pixelSize);
  if (dilation > 0) PaintLetters(label, area, dilation, 0);
  PaintLetters(label, area, 0, 0);
}

void LabelPainter::LayOut(const Label& label, Vec2 room) {
  pixelSize = std::max(kSmallestSize, WholePixels(label.fontSize * density));
  // Large sizes shrink in bigger steps to save passes: 64 goes to 61, then 59. Below 32 the step
  // is 1, so the smallest size is not overshot.
  for (;; pixelSize -= 1 + pixelSize / 32) {
    BreakLines(label.wrap ? room.x / pixelSize : std::numeric_limits<float>::max());
    const float width = std::ranges::max(lines, {}, &Line::width).width * pixelSize;
    const bool fits = width <= room.x && BlockHeight() <= room.y;
    if (fits || !label.shrinkToFit || pixelSize <= kSmallestSize) return;
  }
}

void LabelPainter::BreakLines(float longest) {
  lines.clear();
  // Going on while first equals the length gives an empty text, or one that ends in a newline, an
  // empty last line. Thus lines is never empty, which the maximum in LayOut relies on. The + 1
  // skips the space or newline at the break.
  for (int first = 0; first <= std::ssize(characters); first = lines.back().end + 1) {
    lines.push_back(NextLine(first, longest));
  }
}

LabelPainter::Line LabelPainter::NextLine(int first, float longest) {
  Line line{first, first};
  Line wholeWords = line;
  for (; line.end < std::ssize(characters) && characters[line.end] != '\n'; ++line.end) {
    // Remembered before the space is added, so a broken line's width leaves it out.
    if (characters[line.end] == ' ') wholeWords = line;
    line.width += AdvanceAt(line.end);
    // A first word that is too long by itself is not split; the line runs on to the next space or
    // newline.
    if (line.width > longest && wholeWords.end > first) return wholeWords;
  }
  return line;
}

float LabelPainter::AdvanceAt(int index) {
  // At the last character this reads the string's terminator, the 0 that stands for no successor.
  return art.font.Advance(characters[index], characters[index + 1]) + tracking;
}

float LabelPainter::BlockHeight() const {
  return ((std::ssize(lines) - 1) * kLineHeight + art.font.capHeight()) * pixelSize;
}

void LabelPainter::PaintLetters(const Label& label, const Area& area, int stroke, float drop) {
  const float side = label.align == Label::Align::Left ? 0 : label.align == Label::Align::Right ? 1 : 0.5f;
  const float top = area.Max().y - (label.alignTop ? 0 : (area.size.y - BlockHeight()) / 2);
  Vec2 pen(0, top - art.font.capHeight() * pixelSize);
  for (const Line& line : lines) {
    pen.x = area.min.x + (area.size.x - line.width * pixelSize) * side;
    // Indices run through the whole text, so spaces and newlines count as visible characters too.
    // The layout ignores the limit, and letters keep their places as more are revealed.
    for (int i = line.first; i < std::min(line.end, label.maxVisibleCharacters); ++i) {
      const UiArt::Letter& letter = art.LetterAt(characters[i], pixelSize, stroke);
      const Vec2 size(letter.texels.width, letter.texels.height);
      // Only the drawn position is rounded; the pen keeps its fraction, so rounding errors do not
      // add up along the line.
      batch.AddQuad({glm::floor(pen + 0.5f) + letter.corner - Vec2(0, drop), size}, TexelsOf(letter.texels));
      pen.x += AdvanceAt(i) * pixelSize;
    }
    pen.y -= kLineHeight * pixelSize;
  }
}

}  // namespace desktop
