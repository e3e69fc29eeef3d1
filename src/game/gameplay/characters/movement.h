#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// Turns `body` to each waypoint in turn and moves it there, never past it, from the next frame on.
Routine RunAlong(Ref<Object> body, std::vector<Ref<Object>> waypoints, float speed, float stopDistance);

/// Takes a stroller off its spline. An empty reference is ignored.
void StopFollowing(Ref<SplineFollower> follower);

}  // namespace game
