#pragma once

namespace game {

class UIInputHelper {
 public:
  /// Whether any current touch lies over a UI element. It knows the canvases that were enabled when it last
  /// looked, and looks again once one of them is gone.
  static bool IsPointerOverUI();
};

}  // namespace game
