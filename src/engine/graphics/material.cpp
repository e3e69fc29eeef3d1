/*
 * Finds a shader property by its name's place in a table, which must follow the order of
 * PropertyId: "_BaseMap" is at 1, and so is BaseMap.
 */
#include "engine/graphics/material.h"

#include <stdexcept>

namespace engine {

PropertyId ShaderProperty(std::string_view name) {
  static constexpr std::array<std::string_view, static_cast<int>(PropertyId::Count)> kNames{
      "_BaseColor", "_BaseMap", "_CutoffHeight", "_ObjectBoundsMin", "_ObjectBoundsMax"};
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) throw std::invalid_argument("No shader reads " + std::string(name));
  return static_cast<PropertyId>(found - kNames.begin());
}

}  // namespace engine
