#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/effect.h"

namespace engine {

/// How particles are born, move and look. Lengths are metres and do not follow the object's scale.
struct ParticleStyle {
  ParticleShape shape = ParticleShape::Puff;
  std::vector<Color> colors{kWhite};  ///< Each particle takes one.

  int burst = 0;         ///< Born at once on `Play`.
  float rate = 0;        ///< Born per second after that,
  float duration = 0;    ///< for this long; 0 means until `Stop`.
  bool prewarm = false;  ///< It starts as if it had been running for a lifetime: for snow, steam and spray.
  float lifetime = 1;    ///< Like speed and size, it varies by up to a third less.

  Vec3 spread = kZero;    ///< The radii of the ellipsoid in which they are born.
  float speed = 0;        ///< In a random direction,
  Vec3 velocity = kZero;  ///< plus this, in the object's axes.
  float gravity = 0;
  float drag = 0;  ///< The rate at which speed is lost, per second.

  float startSize = 0.3f;
  float endSize = 0;
  float lead = 0;  ///< It covers what is up to this much nearer to the eye, such as the body it wraps.
  float spin = 0;  ///< At most this many degrees a second. Squares also flutter, like confetti.
};

/// Puffs, sparks and confetti in the world, on game time. Particles stay behind when the object moves on.
class ParticleSystem : public Effect {
 public:
  ParticleStyle style;
  bool playOnEnable = false;
  /// Deactivates the object once the last particle has gone, which returns it to its pool.
  bool deactivateWhenDone = false;

  ParticleSystem() = default;
  explicit ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

  void Play();
  /// No more are born; the living ones live on.
  void Stop() { emitting = false; }
  bool IsPlaying() const { return emitting || !particles.empty(); }

  void Draw(Billboards& billboards) const override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age = 0;
    float lifetime = 1;
    float scale = 1;
    float spin = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void Prewarm();
  void Advance(float seconds);
  void Emit(float seconds);
  Particle NewParticle();

  std::vector<Particle> particles;
  RandomStream random;
  bool emitting = false;
  bool isCold = false;
  float elapsed = 0;
  float owed = 0;  ///< Particles that are due but not yet born.
};

}  // namespace engine
