#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// The cells of assets/textures/particles.svg, row by row.
enum class ParticleShape { Puff, Glow, Star, Square, Ring, Flame, Flake, Streak };

/// Flat pictures that face the camera, all drawn in one call.
class Billboards {
 public:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;  ///< Premultiplied.
  };

  /// Starts again, for a camera at that pose.
  void Reset(Vec3 eyePosition, Quat eyeRotation);

  /// It covers what is up to `lead` nearer to the eye.
  void Add(ParticleShape shape, Vec3 center, Vec2 size, float degrees, Color color, float lead = 0);
  /// Brightens what is behind it, by the colour times its alpha.
  void AddHalo(Vec3 center, float radius, Color color);
  /// A soft-edged band through the points, whose width changes evenly from one end to the other.
  void AddRibbon(std::span<const Vec3> points, float startWidth, float endWidth, Color color);

  /// Six for each picture.
  std::span<const Corner> corners() const { return triangles; }

 private:
  void AddFacing(ParticleShape shape, Vec3 center, Vec2 size, float degrees, Color premultiplied, float lead);
  void AddQuad(const std::array<Vec3, 4>& positions, Vec2 uvMin, Vec2 uvMax, Color premultiplied);

  Vec3 eye;
  Quat facing;
  std::vector<Corner> triangles;
};

}  // namespace engine
