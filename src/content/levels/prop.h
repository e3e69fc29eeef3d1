#pragma once

#include <optional>

#include "content/levels/motion.h"
#include "engine/graphics/model.h"
#include "engine/graphics/particle_system.h"

namespace content {

/// A model or a source of particles, placed by a location or a level.
struct PropPlan {
  std::string name;
  std::string model;
  Palette palette;
  std::optional<ParticleStyle> particles;
  Vec3 position;
  Quat rotation;
  Vec3 scale = kOne;
  std::vector<Motion> motions;
  bool seeThrough = false;  ///< The scanner looks through it.
  bool startsOff = false;

  /// Nothing can ever move or switch it, so it is baked together with its like.
  bool IsFixed() const { return name.empty() && motions.empty() && !particles && !seeThrough && !startsOff; }
};

/// The optional list "props" of `file`.
std::vector<PropPlan> ReadProps(const Data& file, Names& names);

/// The fixed ones among `props`, as a few chunks.
std::vector<SharedModel> BakeFixedProps(const std::vector<PropPlan>& props);

Object& BuildProp(Object& parent, const PropPlan& plan);

}  // namespace content
