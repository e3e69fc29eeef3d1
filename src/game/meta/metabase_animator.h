#pragma once

#include "game/prelude.h"

namespace game {

/// Turns a base gently to and fro.
class MetabaseAnimator : public Component {
 public:
  float angle = 10;
  float duration = 3;

  void StartWobble();
  void StopWobble();

 private:
  void OnDisable() override { StopWobble(); }

  Tween wobble;
};

}  // namespace game
