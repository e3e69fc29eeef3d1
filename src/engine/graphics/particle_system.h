#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Puffs, sparks and confetti in the world.
class ParticleSystem : public Component {
 public:
  void Play();
  bool IsPlaying() const;
};

}  // namespace engine
