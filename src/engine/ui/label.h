#pragma once

#include <limits>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// Outlined text.
class Label : public Graphic {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  std::string text;  ///< UTF-8.
  /// The whole text is laid out, but only this many characters are drawn.
  int maxVisibleCharacters = kAllCharacters;

  /// The characters of `text`, as `maxVisibleCharacters` counts them.
  std::u32string Characters() const;

  /// Thickens the letters of every label for this run; 0 is the font as drawn.
  static void SetFaceDilation(float dilation);
};

}  // namespace engine
