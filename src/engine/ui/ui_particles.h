#pragma once

#include "engine/scene/event.h"
#include "engine/ui/image.h"

namespace engine {

/// Streams sprites from its object to an attractor, on game time.
class UiParticles : public Graphic {
 public:
  /// An object of the world, as the main camera sees it.
  Ref<Object> attractorTarget;
  /// Raised for each particle that reaches the attractor.
  Event<> onArrival;

  void Play();
  /// Stops emitting; those in flight go on.
  void Stop();
  void Clear();
};

}  // namespace engine
