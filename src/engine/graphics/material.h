#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// What the shaders read.
enum class PropertyId { BaseColor, BaseMap, CutoffHeight, ObjectBoundsMin, ObjectBoundsMax, Count };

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
  enum class Shading { Lit, Unlit };

  Shading shading = Shading::Lit;
};

}  // namespace engine
