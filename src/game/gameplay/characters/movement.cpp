/*
 * Runs a body from waypoint to waypoint over many frames, and switches spline followers off.
 */
#include "game/gameplay/characters/movement.h"

#include "engine/animation/spline_follower.h"

namespace game {
namespace {

/// Rounding may keep a runner this far from a waypoint for ever.
constexpr float kNearEnough = 1e-3f;

}  // namespace

// The waypoints are taken by value because the routine outlives the call, and a reference could
// dangle between frames.
Routine RunAlong(Ref<Object> body, std::vector<Ref<Object>> waypoints, float speed, float stopDistance) {
  for (const Ref<Object> waypoint : waypoints) {
    body->LookAt(waypoint->Position());
    co_await NextFrame();
    while (Distance(body->Position(), waypoint->Position()) > std::max(stopDistance, kNearEnough)) {
      body->SetPosition(MoveTowards(body->Position(), waypoint->Position(), speed * Time::Delta()));
      co_await NextFrame();
    }
  }
}

void StopFollowing(Ref<SplineFollower> follower) {
  if (!follower) return;
  follower->follow = false;
  follower->SetEnabled(false);
}

}  // namespace game
