#pragma once

#include <limits>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// Outlined text.
class Label : public Graphic {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  enum class Align { Left, Center, Right };

  std::string text;  ///< UTF-8.
  float fontSize = 56;
  Align align = Align::Center;
  /// Starts at the top of the rectangle, where otherwise it is centred between top and bottom.
  bool alignTop = false;
  /// Breaks lines between words at the rectangle's width. A newline always breaks.
  bool wrap = false;
  /// Makes the letters smaller where the text would overflow the rectangle.
  bool shrinkToFit = true;
  /// As a share of the font size; 0 for none.
  float outline = 0.09f;
  Color outlineColor = Color::Hex(0x23263A);
  /// The whole text is laid out, but only this many characters are drawn.
  int maxVisibleCharacters = kAllCharacters;

  /// The characters of `text`, as `maxVisibleCharacters` counts them.
  std::u32string Characters() const;

  /// Thickens the letters of every label for this run; 0 is the font as drawn.
  static void SetFaceDilation(float dilation);
  static float FaceDilation();
};

/// Replaces `characters` with those of the UTF-8 `text`.
void DecodeUtf8(std::string_view text, std::u32string& characters);

}  // namespace engine
