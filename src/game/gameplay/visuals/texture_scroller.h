#pragma once

#include "game/prelude.h"

namespace game {

/// Scrolls the pattern of the `MeshRenderer` on its object, and of that one alone.
class TextureScroller : public Component {
 public:
  float scrollSpeedX = 0;
  float scrollSpeedY = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<MeshRenderer> rend;
  Vec2 offset;
};

class SimpleScannerLines : public TextureScroller {};

class WaterOffset : public TextureScroller {
 public:
  WaterOffset() { scrollSpeedX = 0.5f; }
};

}  // namespace game
