/*
 * Animates colour, transparency and position from a random moment on. `OnFrame` moves the colour
 * towards a random target, while two endless or single tweens handle alpha and sway. Colour and
 * alpha meet in `ApplyColor`, which writes both to the renderer's own properties.
 */
#include "game/gameplay/visuals/material_lerp.h"

#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"

namespace game {
namespace {

constexpr float kDarkestChannel = 0.2f;
constexpr float kCloseEnough = 0.03f;
constexpr float kSlowestSway = 0.01f;

Color RandomColor() {
  const auto channel = [] { return Random().Range(kDarkestChannel, 1); };
  return {channel(), channel(), channel(), 1};
}

}  // namespace

void MaterialLerp::OnFirstFrame() {
  rend = Host().Get<MeshRenderer>();
  startPosition = Host().Position();
  currentColor = RandomColor();
  targetColor = RandomColor();
  currentAlpha = startAlpha;
  ApplyColor();
  Invoke(&MaterialLerp::BeginAnimation, Random().Range(initialDelayMin, initialDelayMax));
}

void MaterialLerp::BeginAnimation() {
  started = true;
  const auto setAlpha = [this](float alpha) {
    currentAlpha = alpha;
    ApplyColor();
  };
  Tweens()
      .Value(currentAlpha, endAlpha, alphaLerpDuration, setAlpha)
      .With(Ease::InOutSine)
      .Loops(loopAlpha ? Tween::kForever : 1, LoopType::Yoyo);
  Tweens()
      .Move(Host(), Axis::X, startPosition.x + moveDistance,
            std::abs(moveDistance) / std::max(moveSpeed, kSlowestSway))
      .With(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

void MaterialLerp::OnFrame() {
  if (!started) return;
  currentColor = Lerp(currentColor, targetColor, Clamp01(Time::Delta() * colorLerpSpeed));
  ApplyColor();
  const Color left = targetColor - currentColor;
  // Each step covers only a part of what is left, so the target is hardly ever met exactly; being
  // near it is enough to pick the next.
  if (std::abs(left.r) + std::abs(left.g) + std::abs(left.b) < kCloseEnough) targetColor = RandomColor();
}

void MaterialLerp::ApplyColor() {
  rend->properties.SetColor(PropertyId::BaseColor, currentColor.WithAlpha(currentAlpha));
}

}  // namespace game
