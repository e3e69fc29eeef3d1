/*
 * Plays one of several hover animations on a button and undoes it when the pointer leaves. The
 * resting scale, colour and icon angle are read once at creation, and the scale and tint
 * animations work from them rather than from the current look, so repeated hovering does not add
 * up. Both hover methods kill running tweens before they start their own.
 */
#include "game/ui/custom_button_behaviour.h"

#include "engine/ui/graphic.h"

namespace game {
namespace {

constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90;
constexpr float kIconWiggleScale = 1.05f;
constexpr int kPressVibrato = 1;
constexpr float kPressElasticity = 0.5f;

}  // namespace

void CustomButtonBehaviour::OnCreate() {
  _rectTransform = Host();
  _targetGraphic = Host().Get<Graphic>();
  _originalScale = Host().LocalScale();
  if (_targetGraphic) _originalColor = _targetGraphic->color;
  if (iconTransform) _originalIconRotation = iconTransform->LocalEuler();
}

// Covers all three animated objects, whatever `animationType` is; the graphic and the icon may be
// missing.
void CustomButtonBehaviour::KillTweens() {
  KillTweensOf(_rectTransform);
  if (_targetGraphic) KillTweensOf(_targetGraphic);
  if (iconTransform) KillTweensOf(iconTransform);
}

void CustomButtonBehaviour::Select() {
  KillTweens();
  // The ease goes only to the tween that is returned, which is empty when there is nothing to
  // animate.
  StartHoverTween().With(ease);
}

Tween CustomButtonBehaviour::StartHoverTween() {
  const TweenMaker tweens = Tweens();
  switch (animationType) {
    case ButtonAnimationType::SquashAndStretch:
      // At 0.8 the button becomes 1.25 times as wide and 0.8 times as high, which keeps its area.
      return tweens.Scale(_rectTransform, _originalScale * Vec3(1 / scalePercentage, scalePercentage, 1),
                          selectDuration);
    case ButtonAnimationType::Pulse:
      // Has no end of its own; it runs until `KillTweens`.
      return tweens.Scale(_rectTransform, _originalScale * pulseScale, selectDuration)
          .Loops(Tween::kForever, LoopType::Yoyo);
    case ButtonAnimationType::Wobble:
      return tweens.PunchRotation(_rectTransform, {0, 0, wobbleStrength}, selectDuration);
    case ButtonAnimationType::ColorTint:
      return _targetGraphic ? tweens.Tint(_targetGraphic, hoverColor, selectDuration) : Tween();
    case ButtonAnimationType::Shake:
      return tweens.ShakePosition(_rectTransform, {shakeStrength, shakeStrength, 0}, selectDuration,
                                  kShakeVibrato, kShakeRandomness);
    case ButtonAnimationType::IconWiggle:
      if (!iconTransform) break;
      // A second tween beside the returned one, so it must take its ease here.
      tweens.Scale(_rectTransform, _originalScale * kIconWiggleScale, selectDuration).With(ease);
      return tweens.PunchRotation(iconTransform, {0, 0, iconWiggleStrength}, selectDuration);
    case ButtonAnimationType::None:
      break;
  }
  return {};
}

void CustomButtonBehaviour::UnSelect() {
  KillTweens();
  Tweens().Scale(_rectTransform, _originalScale, unSelectDuration).With(ease);
  if (_targetGraphic) Tweens().Tint(_targetGraphic, _originalColor, unSelectDuration).With(ease);
  if (iconTransform) Tweens().LocalRotate(iconTransform, _originalIconRotation, unSelectDuration).With(ease);
}

void CustomButtonBehaviour::OnPointerDown() {
  // The minus makes the button dip inwards: a strength of 0.1 punches towards 0.9 of its scale.
  Tweens().PunchScale(_rectTransform, kOne * -pressPunchStrength, pressDuration, kPressVibrato,
                      kPressElasticity);
}

}  // namespace game
