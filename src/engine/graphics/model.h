#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/mesh.h"

// Models are written by hand in assets/models/; docs/models.md describes the format.
namespace engine {

/// Colours by name, overriding the defaults in model files. Names that a model does not use are ignored.
using Palette = std::map<std::string, Color, std::less<>>;

/// A pivot that part of a model moves with.
struct Joint {
  std::string name;
  int parent = -1;  ///< Always an earlier joint.
  Vec3 position;    ///< At rest, in the parent's space.
  Quat rotation;
  Mat4 fromModel;                     ///< Takes the model's space to this joint's, at rest.
  std::optional<Bounds> bounds = {};  ///< Around its own parts, in the model's space.
};

/// A soft ball of light around a lamp.
struct Halo {
  Vec3 position;
  float radius = 0;
  Color color;
  int joint = 0;
};

struct Model {
  static constexpr int kMaxJoints = 24;

  Mesh solid;
  Mesh translucent;
  Mesh shadow;                         ///< A coarse stand-in that casts the shadow.
  std::vector<Joint> joints{Joint{}};  ///< The first is the model's own origin and has no name.
  std::vector<Halo> halos;
  bool isBaked = false;  ///< Expected to stay put, so its shadow is drawn once and kept.

  /// Around everything visible, at rest.
  Bounds bounds() const;
  int triangleCount() const { return solid.triangleCount() + translucent.triangleCount(); }
};

using SharedModel = std::shared_ptr<const Model>;

/// The model in assets/models/`name`.json, cached. Throws `AssetError`.
SharedModel LoadModel(std::string_view name, const Palette& palette = {});

/// Several files as one cached model, in which joints of the same name are one joint.
SharedModel MergeModels(const std::vector<std::string>& names, const Palette& palette = {});

/// A model from the text of a model file, not cached: `ParseModel(R"({"parts": [{"sphere": 1}]})")`.
SharedModel ParseModel(std::string_view text, const Palette& palette = {});

struct PlacedModel {
  SharedModel model;
  Mat4 pose;
};

/// Fuses things that never move into a few jointless chunks, each compact enough to be culled by itself.
/// Give every chunk a renderer of its own.
std::vector<SharedModel> BakeModels(std::span<const PlacedModel> placed);

}  // namespace engine
