#pragma once

#include <functional>

#include "engine/graphics/mesh.h"

namespace engine {

class Data;

/// How finely a shape is built.
struct Fineness {
  int detail = 0;       ///< The author's segment count, or 0 to choose by size.
  float scale = 1;      ///< How much the shape is enlarged in its model.
  bool coarse = false;  ///< For the shadow.
};

using ShapeMaker = std::function<Mesh(const Fineness&)>;

/// The shape that a part of a model file describes; empty when the part is no shape.
ShapeMaker ReadShape(const Data& part);

}  // namespace engine
