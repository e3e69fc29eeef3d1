#pragma once

#include "engine/scene/event.h"
#include "engine/ui/rect.h"

namespace engine {

/// Hears of the pointer on its object or, where they have no handler of their own, on the descendants.
class PointerHandler {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  /// Wherever the finger that went down here is lifted.
  virtual void OnPointerUp() {}

 protected:
  ~PointerHandler() = default;
};

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;

  /// Pressed and released on the button.
  Event<> onClick;
  Event<> onPress;
  Event<> onRelease;
};

}  // namespace engine
