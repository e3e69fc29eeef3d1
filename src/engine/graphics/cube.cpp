/*
 * Puts together a top-level object whose drawn box and collider box are both given sizes of one.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace engine {

Object& CreateCube() {
  Object& cube = Scenes::Root().AddChild("Cube");
  AddModel(cube, ParseModel(R"({"parts": [{"box": [1, 1, 1]}]})"));
  cube.Add<Collider>(Collider::Box{kOne});
  return cube;
}

}  // namespace engine
