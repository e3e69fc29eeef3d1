#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "game/prelude.h"

namespace game {

class ScannerController;

/// The scanner's screen: dark until the scanner is pressed, then see-through with a scrolling pattern. It
/// drives the `MeshRenderer` on its object.
class Lines : public Component {
 public:
  Ref<ScannerController> scannerController;
  float scrollSpeedX = 0;
  float scrollSpeedY = 0;
  std::shared_ptr<const Material> opaqueBlackMaterial;
  std::shared_ptr<const Material> transparentMaterial;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Show(bool lit);

  Ref<MeshRenderer> rend;
  Vec2 offset;
  bool currentActiveState = false;
};

}  // namespace game
