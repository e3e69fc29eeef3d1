/*
 * Keeps one yaw angle and writes it to the object as its whole local rotation. While a touch is
 * held, its nearness to a side edge and its movement each add to the yaw through Steer, which
 * holds it within minYaw and maxYaw.
 */
#include "game/gameplay/camera/vcam_constraints.h"

#include "engine/device/display.h"
#include "engine/device/input.h"

namespace game {
namespace {

/// Moving this far in one frame steers as hard as touching the edge.
constexpr float kFullSteeringSwipe = 100;

}  // namespace

void VcamConstraints::OnFirstFrame() {
  // The yaw is made signed to match limits such as -45 to 45.
  currentYaw = SignedAngle(Host().LocalEuler().y);
  Host().SetLocalEuler({0, currentYaw, 0});
}

void VcamConstraints::OnFrame() {
  if (!allowRotation || Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  Steer(SteeringAt(touch.position.x / Screen::Size().x));
  if (touch.phase == TouchPhase::Moved) Steer(touch.delta.x / kFullSteeringSwipe);
}

float VcamConstraints::SteeringAt(float x) const {
  const bool isLeft = x <= touchThresholdMax;
  // With thresholds 0.05 and 0.15, x = 0.9 lies 0.1 from the right edge and steers at (0.15 - 0.1)
  // / 0.1 = 0.5; x = 0.1 gives -0.5.
  const float fromEdge = isLeft ? x : 1 - x;
  if (fromEdge > touchThresholdMax) return 0;
  const float direction = isLeft ? -1 : 1;
  if (fromEdge < touchThresholdMin) return direction;
  const float band = touchThresholdMax - touchThresholdMin;
  // With equal thresholds, just a touch exactly on them gets here, and the division below would be
  // 0 / 0.
  if (band == 0) return isLeft ? -1 : 0;
  return direction * Clamp01((touchThresholdMax - fromEdge) / band);
}

void VcamConstraints::Steer(float strength) {
  currentYaw = std::clamp(currentYaw + strength * maxRotationSpeed * Time::Delta(), minYaw, maxYaw);
  Host().SetLocalEuler({0, currentYaw, 0});
}

}  // namespace game
