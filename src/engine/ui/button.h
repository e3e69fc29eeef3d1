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
  /// Wherever the finger that went down here is lifted, or as soon as the object is hidden or locked.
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
  /// Follows every press, also one that ends with no click.
  Event<> onRelease;

 private:
  void OnPointerDown() override { onPress.Raise(); }
  void OnPointerUp() override { onRelease.Raise(); }
};

}  // namespace engine
