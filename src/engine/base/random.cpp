/*
 * Draws floats, indices, points and orientations from one 64-bit counter that is scrambled for
 * each number, so equal seeds and an equal order of calls give equal results.
 */
#include "engine/base/random.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

PerRun<RandomStream> runStream;

}  // namespace

RandomStream& Random() { return *runStream; }

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

float RandomStream::Range(float min, float max) {
  // The top 24 bits fit a float exactly, so the fraction runs from 0 to just under 1.
  return Lerp(min, max, static_cast<float>(Next() >> 40) / (1 << 24));
}

int RandomStream::Index(int count) { return count > 0 ? static_cast<int>(Next() % count) : 0; }

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    // Braces fix the order of the three draws. Points in the cube's corners are thrown away,
    // because scaling them inwards would make the distribution uneven.
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Quat RandomStream::Rotation() {
  const float split = Range(0, 1);
  const float first = Range(0, 2 * kPi);
  const float second = Range(0, 2 * kPi);
  const float a = std::sqrt(1 - split);
  const float b = std::sqrt(split);
  // The squares add up to (1 - split) + split = 1, so this needs no normalising.
  return {b * std::cos(second), a * std::sin(first), a * std::cos(first), b * std::sin(second)};
}

}  // namespace engine
