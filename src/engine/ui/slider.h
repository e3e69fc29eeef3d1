#pragma once

#include "engine/ui/image.h"

namespace engine {

/// A bar that shows a value from 0 to 1.
class Slider : public Component {
 public:
  Ref<Image> fill;

  float Value() const { return value; }
  void SetValue(float newValue) {
    value = Clamp01(newValue);
    if (fill) fill->fillAmount = value;
  }

 private:
  float value = 0;
};

}  // namespace engine
