#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace desktop {

/// Turns the whole mix down for a moment when it would clip, and leaves a quieter one untouched.
class Limiter {
 public:
  static constexpr float kCeiling = 0.89f;

  void Process(std::span<float> samples) {
    for (float& sample : samples) {
      loudest = std::max({std::abs(sample), loudest * kRecovery, kCeiling});
      sample *= kCeiling / loudest;
    }
  }

 private:
  /// Per sample: about 20 dB a second, too slow to bend the wave itself.
  static constexpr float kRecovery = 0.99995f;

  float loudest = kCeiling;
};

}  // namespace desktop
