#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A small generator that gives the same numbers for a seed on every platform.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  float Range(float min, float max);
  /// One of 0 .. `count` - 1; 0 when `count` is not positive.
  int Index(int count);
  Vec3 InsideUnitSphere();
  /// Uniform over all orientations.
  Quat Rotation();

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

/// The run's one generator, seeded by the application.
RandomStream& Random();

}  // namespace engine
