#pragma once

#include "engine/base/color.h"
#include "engine/ui/rect.h"

namespace engine {

/// Something drawn in its object's `Rect`. Later objects of a canvas are drawn over earlier ones. An
/// object carries one at most.
class Graphic : public Component {
 public:
  Color color;
  /// Whether touches stop here.
  bool raycastTarget = false;
};

/// Fades and locks its object and the descendants together.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
