/*
 * Pins down the sign and order of Euler angles and how they read back from a rotation.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, PositiveYawTurnsRightAndPositivePitchLooksDown) {
  EXPECT_LT(Distance(Euler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(Euler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  EXPECT_LT(AngleBetween(LookRotation({1, -1, 0}), Euler({45, 90, 0})), 0.01f);
}

TEST(Math, EulerAnglesReadBackWithinAFullTurn) {
  EXPECT_LT(Distance(EulerAngles(Euler({-20, 200, 35})), {340, 200, 35}), 0.01f);
  // Looking straight down, yaw and roll turn about the same axis, so many angles describe one
  // pose; the rotations are compared instead.
  const Quat straightDown = Euler({90, 30, 10});
  EXPECT_LT(AngleBetween(Euler(EulerAngles(straightDown)), straightDown), 0.1f);
}

}  // namespace
}  // namespace engine
