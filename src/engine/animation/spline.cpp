/*
 * A smooth curve through control points that can be walked at even speed. The constructor samples
 * it `resolution` times per segment and adds up the straight distances; `PointAt` searches that
 * table to turn a distance into the parameter that `Evaluate` takes.
 */
#include "engine/animation/spline.h"

#include <utility>

namespace engine {

Spline::Spline(std::vector<Vec3> controlPoints, bool closed, int resolution)
    : points(std::move(controlPoints)), closed(closed), resolution(std::max(resolution, 1)) {
  if (points.empty()) return;
  // Four points at a resolution of 10 give 30 pieces when open and 40 when closed. The member is
  // used because the argument may be below 1.
  const int pieces = (static_cast<int>(points.size()) - (closed ? 0 : 1)) * this->resolution;
  distances.push_back(0);
  Vec3 previous = points.front();
  for (int i = 1; i <= pieces; ++i) {
    const Vec3 point = Evaluate(static_cast<float>(i) / this->resolution);
    distances.push_back(distances.back() + Distance(std::exchange(previous, point), point));
  }
}

Vec3 Spline::PointAt(float distance) const {
  if (Length() <= 0) return points.empty() ? kZero : points.front();
  distance = closed ? distance - std::floor(distance / Length()) * Length() : distance;
  // The table starts at 0 and the search value is not negative, so the entry found has one before
  // it and is greater than that one, even where points coincide.
  const auto after = std::ranges::upper_bound(distances, std::max(distance, 0.0f));
  if (after == distances.end()) return closed ? points.front() : points.back();
  const float share = Clamp01((distance - after[-1]) / (*after - after[-1]));
  return Evaluate((after - distances.begin() - 1 + share) / resolution);
}

Vec3 Spline::DirectionAt(float distance) const {
  constexpr float kStride = 0.02f;
  return Normalized(PointAt(distance + kStride) - PointAt(distance - kStride));
}

Vec3 Spline::Control(int index) const {
  const int count = static_cast<int>(points.size());
  // `Evaluate` asks for one point before and two after. With four points, -1 wraps to 3 when
  // closed and repeats point 0 when open.
  return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

Vec3 Spline::Evaluate(float parameter) const {
  const int i = static_cast<int>(parameter);
  const float t = parameter - i;
  const Vec3 a = Control(i - 1), b = Control(i), c = Control(i + 1), d = Control(i + 2);
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace engine
