#pragma once

#include "game/prelude.h"

namespace game {

/// Lets the colour of its object's `MeshRenderer` drift and its transparency pulse, while the object sways
/// sideways. The material stays shared.
class MaterialLerp : public Component {
 public:
  float colorLerpSpeed = 0.2f;
  float startAlpha = 0;
  float endAlpha = 0.8f;
  float alphaLerpDuration = 2;
  bool loopAlpha = true;
  float initialDelayMin = 0;
  float initialDelayMax = 2;
  float moveDistance = 5;
  float moveSpeed = 2;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void BeginAnimation();
  void ApplyColor();

  Ref<MeshRenderer> rend;
  Color currentColor;
  Color targetColor;
  float currentAlpha = 0;
  bool started = false;
  Vec3 startPosition;
};

}  // namespace game
