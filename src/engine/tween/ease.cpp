/*
 * Shapes the progress of a tween between 0 and 1. One function per family gives the slow start,
 * and `Out` and `InOut` derive the other forms by mirroring it. `Eased` picks the form.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace engine {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return Cubic(t) * Quad(t); }
// Starts at 2^-10 rather than 0, so `Eased` has to answer the ends itself.
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  // Below 0 until t passes about 0.63, which is the pull backwards.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies: with `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::OutQuint:   return Out(Quint, t);
    case Ease::OutExpo:    return Out(Expo, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
  }
  // clang-format on
  return t;
}

}  // namespace engine
