#pragma once

#include "engine/scene/object.h"

namespace engine {

/// The ray of a beam effect: from its object, along the forward axis, to the first collider.
class BeamRay : public Component {
 public:
  /// Fades out within a second.
  void PrepareToDisable();
};

/// The sparks at both ends of a beam effect.
class BeamSparks : public Component {
 public:
  /// Stops making new sparks.
  void PrepareToDisable();
};

}  // namespace engine
