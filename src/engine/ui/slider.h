#pragma once

#include "engine/ui/image.h"

namespace engine {

/// A bar that shows a value from 0 to 1.
class Slider : public Component {
 public:
  Ref<Image> fill;

  float Value() const;
  void SetValue(float newValue);
};

}  // namespace engine
