#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A Catmull-Rom curve through points, measured so that it can be travelled at an even pace.
class Spline {
 public:
  Spline() = default;
  /// `resolution` is the number of straight pieces measured between each two points.
  Spline(std::vector<Vec3> controlPoints, bool closed, int resolution = 10);

  float Length() const { return distances.empty() ? 0 : distances.back(); }
  bool IsClosed() const { return closed; }
  /// `distance` wraps on a closed curve and is clamped on an open one.
  Vec3 PointAt(float distance) const;
  Vec3 DirectionAt(float distance) const;

 private:
  Vec3 Control(int index) const;
  Vec3 Evaluate(float parameter) const;

  std::vector<Vec3> points;
  std::vector<float> distances;
  bool closed = false;
  int resolution = 1;
};

}  // namespace engine
