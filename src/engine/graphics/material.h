#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// What the shaders read.
enum class PropertyId {
  BaseColor,        ///< Multiplies the model's colours; an alpha below 1 makes it translucent.
  BaseMap,          ///< The texture's offset.
  CutoffHeight,     ///< A height in the model's own space.
  ObjectBoundsMin,  ///< Where these two are set, the cut glows only while it lies between their heights.
  ObjectBoundsMax,
  Count,
};

/// The property called "_BaseColor", "_BaseMap", "_CutoffHeight", "_ObjectBoundsMin" or "_ObjectBoundsMax".
/// Any other name throws.
PropertyId ShaderProperty(std::string_view name);

/// Values for some of the properties.
class PropertyBlock {
 public:
  void SetVector(PropertyId id, Vec4 value) { values[static_cast<int>(id)] = value; }
  void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
  void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
  void SetTextureOffset(PropertyId id, Vec2 offset) { SetVector(id, {offset, 0, 0}); }

  const std::optional<Vec4>& Get(PropertyId id) const { return values[static_cast<int>(id)]; }

 private:
  std::array<std::optional<Vec4>, static_cast<int>(PropertyId::Count)> values;
};

/// How a mesh is shaded. Renderers share one through a `std::shared_ptr`; copy it to change one alone.
struct Material : PropertyBlock {
  enum class Shading {
    Lit,
    Unlit,
    /// Only what lies below the cut-off height, with a glowing seam. Draw the same model once more as a
    /// `Silhouette` for a building that fills with colour from the ground up.
    Built,
    Silhouette,  ///< Only what lies above the cut-off height, in one dark colour.
    /// A window on the hands' layer. The base colour veils the scenery behind it by its alpha, and the layer
    /// `InsideGlass` is seen in place of `OutsideGlass`, even behind what stands just in front of it.
    SeeThrough,
  };

  Shading shading = Shading::Lit;
  /// 0 is gray.
  float saturation = 1;
  /// An SVG in assets/textures/, without its ending. It is laid over the model's colours by its own alpha,
  /// and repeats along x and y on upright faces and along x and z on level ones.
  std::string texture;
  /// Repeats per metre.
  float tiling = 1;
};

}  // namespace engine
