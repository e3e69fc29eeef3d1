#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

/// The root of a tree of UI objects; it covers the screen.
class Canvas : public Component {
 public:
  /// Higher is drawn later and touched first.
  int sortOrder = 0;
  /// Whether its graphics take touches at all.
  bool raycasts = true;
  /// Belongs to the device, not the game: it also takes touches while the application is paused.
  bool deviceSide = false;

  /// The enabled canvases.
  static const std::vector<Canvas*>& All();

  /// Appends the graphics that take a touch at `screenPoint`, topmost first.
  void Raycast(Vec2 screenPoint, std::vector<Ref<Graphic>>& results) const;
};

/// Routes touches to the canvases.
class EventSystem {
 public:
  /// Right already in the touch's first frame, even if that touch has just hidden what it pressed.
  static bool IsTouchOverUi(int fingerId);
  static bool IsPointerOverUi();
};

}  // namespace engine
