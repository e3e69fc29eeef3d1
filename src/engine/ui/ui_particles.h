#pragma once

#include "engine/scene/event.h"
#include "engine/ui/image.h"

namespace engine {

/// Streams sprites from its object to an attractor, on game time.
class UiParticles : public Graphic {
 public:
  struct Particle {
    Vec2 bend;           ///< How far the middle of its flight strays from the straight line.
    float spin = 0;      ///< Degrees over the whole flight.
    float progress = 0;  ///< From 0 to 1.
    Vec2 position = {};  ///< A screen point.
  };

  Sprite sprite;
  float particleSize = 90;
  float perSecond = 12;
  float flightTime = 0.6f;
  /// The most that a flight strays sideways.
  float spread = 200;
  /// An object of the world, where the screen shows it.
  Ref<Object> attractorTarget;
  /// Raised for each particle that reaches the attractor.
  Event<> onArrival;

  void Play();
  /// Stops emitting; those in flight go on.
  void Stop() { playing = false; }
  void Clear() { particles.clear(); }

  bool IsPlaying() const { return playing; }
  std::span<const Particle> Particles() const { return particles; }

 private:
  void OnFrame() override;
  void OnDisable() override;

  void Emit();
  Vec2 Destination() const;

  std::vector<Particle> particles;
  float untilNext = 0;
  bool playing = false;
};

}  // namespace engine
