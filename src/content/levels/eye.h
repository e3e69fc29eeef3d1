#pragma once

#include "content/levels/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Director;
class Object;
}  // namespace engine

namespace content {

inline constexpr float kEyeHeight = 2.3f;

struct Viewpoint {
  Vec3 position;
  float yaw = 0;
  float pitch = 5;

  Quat Heading() const { return Euler(kUp * yaw); }
  Quat Tilt() const { return Euler(kRight * pitch); }
};

Viewpoint ReadViewpoint(const Data& data);

/// A camera move that starts and ends at rest.
struct Glide {
  Viewpoint to;
  float duration = 0;
  std::vector<Vec3> curve = {};  ///< From its start to its end; empty for a straight line.
};

/// The player's point of view. The pitch is kept apart from the heading so that the horizon stays level when
/// the player looks round.
struct Eye {
  Ref<Object> body;  ///< Has the position and the heading.
  Ref<Object> lens;  ///< Its child: has the pitch and the virtual camera.
};

Eye BuildEye(Object& parent, const Viewpoint& view);

/// Makes the director glide from its start, and last at least that long.
void AddGlide(Director& director, const Eye& eye, const Glide& glide);

}  // namespace content
