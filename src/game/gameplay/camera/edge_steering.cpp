/*
 * Tells which screen edges the pointer is near, and keeps a view direction within limits.
 */
#include "game/gameplay/camera/edge_steering.h"

#include "engine/device/display.h"
#include "engine/device/input.h"

namespace game {

EdgeBands EdgeBands::UnderPointer(float share) {
  const Vec2 pointer = Input::PointerPosition();
  const Vec2 near = Screen::Size() * share;
  const Vec2 far = Screen::Size() - near;
  return {.left = pointer.x <= near.x,
          .right = pointer.x >= far.x,
          .top = pointer.y >= far.y,
          .bottom = pointer.y <= near.y};
}

void LimitedAim::Capture(Quat rotation, Vec2 least, Vec2 most) {
  const Vec3 euler = EulerAngles(rotation);
  angles = {euler.y, SignedAngle(euler.x)};
  // The limits are fixed here and do not move with later turns: a yaw of 30 with -45 and 45 stays
  // between -15 and 75.
  lowest = angles + least;
  highest = angles + most;
}

void LimitedAim::Turn(Vec2 degrees) { angles = glm::clamp(angles + degrees, lowest, highest); }

}  // namespace game
