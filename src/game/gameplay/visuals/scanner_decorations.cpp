/*
 * Keeps three independent decorations moving. The mover chains one random tween to the next, the
 * lights advance on a timer in `OnFrame`, and the eye runs on two endless sequences set up once.
 */
#include "game/gameplay/visuals/scanner_decorations.h"

#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"

namespace game {
namespace {

constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr int kHopVibrato = 5;

}  // namespace

void ScannerMover::OnFirstFrame() {
  centerPos = Host().Position();
  MoveToSide();
}

void ScannerMover::MoveToSide() {
  // Measured from the starting position and not from the last stop, so the object never drifts
  // away. A `range` of 3 gives stops 1.5 to 3 units to either side.
  const float distance = Random().Range(range / 2, range);
  const float duration = Random().Range(minDuration, maxDuration);
  Tweens()
      .Move(Host(), Axis::X, centerPos.x + (movingRight ? distance : -distance), duration)
      .With(Ease::Linear)
      .OnComplete([this] {
        movingRight = !movingRight;
        MoveToSide();
      });
}

void ScannerColorChanged::OnFirstFrame() {
  if (leds.empty()) return LogHere(LogLevel::Error, "There are no LEDs to light");
  SetAllLEDsWhite();
  SetLEDGreen(currentIndex);
}

void ScannerColorChanged::OnFrame() {
  timer += Time::Delta();
  // The check for an empty row also protects the remainder below from a division by zero.
  if (timer < changeInterval || leds.empty()) return;
  timer = 0;
  currentIndex = (currentIndex + 1) % leds.size();
  SetAllLEDsWhite();
  SetLEDGreen(currentIndex);
}

// Paints them yellow, whatever the name says. It runs before `SetLEDGreen`, which would otherwise
// be painted over.
void ScannerColorChanged::SetAllLEDsWhite() {
  for (const Ref<MeshRenderer> led : leds) Light(led, kYellow);
}

void ScannerColorChanged::SetLEDGreen(std::size_t index) { Light(leds[index], kGreen); }

void ScannerColorChanged::Light(Ref<MeshRenderer> led, Color color) const {
  // An `intensity` above 1 pushes the colour beyond the normal range: green becomes 5 by default.
  if (led) led->OwnMaterial().SetColor(PropertyId::BaseColor, color * intensity);
}

void EyeScanner::OnFirstFrame() {
  if (!target) target = Host();
  const Tween spin = Tweens().LocalRotateBy(target, {0, 360, 0}, rotationDuration).With(Ease::Linear);
  // Spin and hop have separate sequences because their rounds differ: 4 + 3 = 7 seconds against
  // 0.5 + 2 = 2.5.
  Tweens().NewSequence().Append(spin).AppendInterval(rotationPause).Loops(Tween::kForever);
  const Tween hop = Tweens().PunchPosition(target, {0, punchHeight, 0}, punchDuration, kHopVibrato, 0);
  Tweens().NewSequence().Append(hop).AppendInterval(punchPause).Loops(Tween::kForever);
}

}  // namespace game
