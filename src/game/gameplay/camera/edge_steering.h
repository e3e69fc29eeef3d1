#pragma once

#include "game/prelude.h"

namespace game {

/// Which bands along the screen's edges the pointer rests in.
struct EdgeBands {
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;

  /// Each band is `share` of the screen's width or height.
  static EdgeBands UnderPointer(float share);

  bool Any() const { return left || right || top || bottom; }
};

/// A yaw (x) and a pitch (y) that are kept within a range around those they started from.
class LimitedAim {
 public:
  /// The range runs from `rotation` plus `least` to `rotation` plus `most`.
  void Capture(Quat rotation, Vec2 least, Vec2 most);
  void Turn(Vec2 degrees);
  Quat Rotation(float roll = 0) const { return Euler({angles.y, angles.x, roll}); }

 private:
  Vec2 angles;
  Vec2 lowest;
  Vec2 highest;
};

}  // namespace game
