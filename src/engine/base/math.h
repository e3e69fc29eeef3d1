#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Axes are left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero, rotations and
// matrices as the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped: `t` outside 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }

/// The unit vector along `v`, or zero when `v` is no longer than 0.00001.
Vec3 Normalized(Vec3 v);

/// Steps from `from` towards `to` by at most `maxDistance`, never past it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Applied z, then x, then y. Positive yaw (y) turns right; positive pitch (x) looks down.
Quat Euler(Vec3 degrees);

/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

/// The same angle in -180..180.
float SignedAngle(float degrees);

/// Turns the forward axis to `direction` with the world's up; the identity for a zero direction.
Quat LookRotation(Vec3 direction);

/// Along the shortest arc, `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

float AngleBetween(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

}  // namespace engine
