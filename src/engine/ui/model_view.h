#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Camera;

/// Shows a camera's stage within its rectangle, over the graphics before it and under those after it. The
/// camera's field of view spans the rectangle's height. It can be moved and scaled, but not turned or faded.
class ModelView : public Graphic {
 public:
  Ref<Camera> camera;
};

}  // namespace engine
