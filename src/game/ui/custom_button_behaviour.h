/*
 * Ties pointer events to a button's animations: entering starts the hover animation chosen by
 * `animationType`, leaving goes back to the stored look, and pressing adds a short punch. `Select`
 * and `UnSelect` are public, so code can cause the same effects without a pointer.
 */
#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace game {

/// Animates its object when the pointer hovers over it or presses it.
class CustomButtonBehaviour : public Component, public PointerHandler {
 public:
  enum class ButtonAnimationType { None, SquashAndStretch, Pulse, Wobble, ColorTint, Shake, IconWiggle };

  ButtonAnimationType animationType = ButtonAnimationType::SquashAndStretch;
  float selectDuration = 0.2f;
  float unSelectDuration = 0.2f;
  Ease ease = Ease::OutQuad;
  float pressPunchStrength = 0.1f;
  float pressDuration = 0.1f;
  // The height's factor for `SquashAndStretch`; the width is divided by it, so it must not be 0.
  float scalePercentage = 0.8f;
  float pulseScale = 1.1f;
  float wobbleStrength = 15;
  Color hoverColor{0.8f, 0.8f, 0.8f, 1};
  float shakeStrength = 10;
  /// Optional; what `IconWiggle` wiggles.
  Ref<Object> iconTransform;
  float iconWiggleStrength = 20;

  void Select();
  void UnSelect();

  void OnPointerEnter() override { Select(); }
  void OnPointerExit() override { UnSelect(); }
  void OnPointerDown() override;

 private:
  void OnCreate() override;

  void KillTweens();
  Tween StartHoverTween();

  Ref<Object> _rectTransform;
  Ref<Graphic> _targetGraphic;
  // Read in `OnCreate`, before any hover tween changes them.
  Vec3 _originalScale;
  Color _originalColor;
  Vec3 _originalIconRotation;
};

}  // namespace game
