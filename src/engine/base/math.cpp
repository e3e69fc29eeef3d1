/*
 * Offers vector and rotation helpers that take and return angles in degrees and work in radians
 * inside. Euler and EulerAngles are inverses and must keep the same order of axes. Directions too
 * short to normalise become zero rather than being divided by their length.
 */
#include "engine/base/math.h"

namespace engine {
namespace {

constexpr float kTiny = 0.00001f;

// Brings an angle into 0 to 360: -90 becomes 270, while -0.0005 becomes 0.
float FullTurnDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // Rounding noise just below zero must not read back as 360.
  return degrees < -0.001f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : kZero;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = Distance(from, to);
  // From 0 to 10 with a step of 3, the share is 0.3. The tiny minimum also keeps a zero distance
  // out of the division.
  return distance <= std::max(maxDistance, kTiny) ? to : Lerp(from, to, maxDistance / distance);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost factor acts first: roll, then pitch, then yaw.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the entry just past 1, where asin would give NaN.
  const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float pitch = FullTurnDegrees(std::asin(sinPitch));
  // Looking straight up or down, yaw and roll are one and the same turn.
  if (std::abs(sinPitch) > 0.99999f) return {pitch, FullTurnDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, FullTurnDegrees(std::atan2(m[2][0], m[2][2])),
          FullTurnDegrees(std::atan2(m[0][1], m[1][1]))};
}

// 270 becomes -90; results lie from -180 to 180.
float SignedAngle(float degrees) { return std::remainder(degrees, 360.0f); }

Quat LookRotation(Vec3 direction) {
  const Vec3 d = Normalized(direction);
  // A positive pitch tips forward down, hence the minus: straight up gives -90 degrees. A zero
  // direction gives no turn.
  const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f));
  return glm::angleAxis(std::atan2(d.x, d.z), kUp) * glm::angleAxis(pitch, kRight);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation, so the sign of w is dropped and the angle
  // stays within 0 to 180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scales along the object's own axes, then rotates, then moves.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
