#pragma once

#include "content/screens/widgets.h"

namespace content {

/// A little 3D set that a panel shows.
struct Showcase {
  Object& stage;  ///< Models go here. The camera looks at its origin from the -z side, a little from above.
  Object& view;   ///< The rectangle that shows them.
};

/// The set comes and goes with `panel`, which must never be scaled or turned. The view is centred `centerY`
/// above the middle of the screen, and its `height` takes in `metres` at the stage's origin.
Showcase AddShowcase(Object& panel, float centerY, float height, float metres);

/// Its top is at `position`.
Object& AddPodium(Object& stage, Vec3 position, float radius);

/// Turns to and fro about its present heading.
void Sway(Object& object, float degrees);

}  // namespace content
