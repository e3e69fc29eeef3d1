#pragma once

#include <vector>

#include "engine/graphics/effect.h"

namespace engine {

class ParticleSystem;

/// One band of a beam.
struct BeamStrand {
  enum class Path { Straight, Spiral, Jagged };

  Color color;
  float width = 0.1f;  ///< At the far end; it is thinner at the muzzle, which is close to the eye.
  Path path = Path::Straight;
  float sway = 0;  ///< How far a spiral or jagged strand strays.
};

/// The ray of a beam effect: from its object, along the forward axis, to the first collider.
class BeamRay : public Effect {
 public:
  std::vector<BeamStrand> strands;
  /// When it has a size, copies of this shape race along the ray.
  struct Bolts {
    ParticleShape shape = ParticleShape::Glow;
    Color color;
    float size = 0;
  } bolts;
  float maxLength = 40;

  /// Fades out within a second.
  void PrepareToDisable() { fading = true; }

  Vec3 End() const { return Host().Position() + Host().Forward() * length; }

  void Draw(Billboards& billboards) const override;

 private:
  void OnLateFrame() override;

  void DrawStrand(Billboards& billboards, int index) const;
  void DrawBolts(Billboards& billboards) const;

  float length = 0;
  float age = 0;
  float strength = 1;
  bool fading = false;
};

/// The sparks at both ends of a beam effect.
class BeamSparks : public Component {
 public:
  Ref<BeamRay> ray;
  /// Is kept at the far end of the ray.
  Ref<Object> impact;

  /// Stops making new sparks.
  void PrepareToDisable();

 private:
  void OnLateFrame() override;
};

}  // namespace engine
