#pragma once

#include <array>

#include "engine/base/math.h"

namespace desktop {

/// Part of a picture, which runs from -1 to 1 both ways.
struct ClipRect {
  engine::Vec2 min{-1, -1};
  engine::Vec2 max{1, 1};

  static ClipRect Nothing() { return {{1, 1}, {-1, -1}}; }

  /// Grows to hold what is seen of the box.
  void Include(const engine::Bounds& bounds, const engine::Mat4& worldToClip);
};

/// The space that is seen through a rectangle of a picture.
class Frustum {
 public:
  explicit Frustum(const engine::Mat4& worldToClip, ClipRect rect = {});

  /// May err towards true. `sweep` stretches the box along that vector.
  bool Touches(const engine::Bounds& bounds, engine::Vec3 sweep = engine::kZero) const;

 private:
  std::array<engine::Vec4, 6> planes;
};

}  // namespace desktop
