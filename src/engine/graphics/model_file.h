#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/model_shape.h"

// A model file as read and checked, before a palette turns it into a mesh.
namespace engine {

/// A fixed colour, or a shade of one from the palette.
struct Paint {
  std::string name;  ///< Empty for a fixed colour.
  Color color;
  float shade = 1;
};

using NamedPaints = std::vector<std::pair<std::string, Paint>>;

struct ModelFile;

struct ModelPart {
  /// One appearance of the part; `repeat`, `around` and `mirror` make several.
  struct Copy {
    Vec3 offset;
    Quat turn;
    Vec3 mirror = kOne;
    int number = 0;  ///< Shared by mirror images.
    int stripe = 0;  ///< Picks the colour.
  };

  /// A second colour, which a shape turns into towards one of its ends.
  struct Fade {
    enum class End { Bottom, Top, Back, Rim };

    Paint paint;
    End end = End::Bottom;
  };

  ShapeMaker shape;
  float haloRadius = 0;
  std::vector<ModelPart> parts;
  std::shared_ptr<const ModelFile> included;
  NamedPaints overrides;
  std::string joint;

  std::optional<Vec3> position;
  bool standing = false;  ///< `position` is the middle of the shape's base.
  Quat rotation;
  Vec3 scale = kOne;
  std::vector<Copy> copies;

  std::vector<Paint> paints;
  std::optional<Fade> fade;
  std::optional<bool> glow;
  std::optional<bool> shadow;
  int detail = 0;
};

struct ModelFile {
  std::string path;
  NamedPaints palette;
  std::vector<ModelPart> parts;
};

std::shared_ptr<const ModelFile> LoadModelFile(std::string_view name);
ModelFile ParseModelFile(std::string_view text);

}  // namespace engine
