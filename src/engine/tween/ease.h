#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuint,
  OutExpo,
  InBack,
  OutBack,
};

/// Maps 0 to 0 and 1 to 1; the Back eases overshoot between.
float Eased(Ease ease, float t);

}  // namespace engine
