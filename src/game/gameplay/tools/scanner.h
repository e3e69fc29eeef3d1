#pragma once

#include "game/prelude.h"

namespace game {

class IScannerController;

/// A bare touch-drag with no easing, sound or gate. It acts only while a scene sets it active.
class Scanner : public Component {
 public:
  void Use() {}
  void SetController(Ref<IScannerController> /*controller*/) {}
  bool IsActive() const { return isActive; }
  void SetIsActive(bool active) { isActive = active; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Grab(Vec2 screenPoint, Vec3 worldPoint);

  Ref<Camera> cam;
  bool isActive = false;
  bool isDragging = false;
  Vec3 offset;
  float objectZ = 0;
};

}  // namespace game
