/*
 * Moves followers along their splines, one step per frame. Enabling puts a follower on the roster
 * and disabling takes it off; the frame step walks that roster, adds speed times delta to each
 * distance and poses the host from the result.
 */
#include "engine/animation/spline_follower.h"

#include "engine/scene/roster.h"

namespace engine {
namespace {

/// Per second; rounds off the about-turn at the end of an open spline.
constexpr float kTurnRate = 8;

}  // namespace

void SplineFollower::OnEnable() {
  Roster<SplineFollower>::Join(this);
  // A turn share of 1 takes on the heading at once instead of easing into it.
  if (follow) Place(1);
}

void SplineFollower::OnDisable() { Roster<SplineFollower>::Leave(this); }

void SplineFollower::Place(float turnShare) {
  const float length = spline.Length();
  if (length <= 0) return;
  // Two lengths are one round trip on an open spline: with length 10, a distance of 13 is 7 along,
  // going back.
  distance = std::fmod(distance, 2 * length);
  const bool goingBack = !spline.IsClosed() && distance > length;
  const float along = goingBack ? 2 * length - distance : distance;
  const Quat heading = LookRotation(spline.DirectionAt(along) * (goingBack ? -1.0f : 1.0f));
  Host().SetLocalPosition(spline.PointAt(along));
  Host().SetLocalRotation(Slerp(Host().LocalRotation(), heading * Euler(rotationOffset), turnShare));
}

void AdvanceSplineFollowers() {
  for (SplineFollower* follower : Roster<SplineFollower>::All()) {
    if (!follower->follow) continue;
    follower->distance += follower->speed * Time::Delta();
    // The exponential keeps the turning pace independent of the frame rate; at 1/60 s the share is
    // about 0.12.
    follower->Place(1 - std::exp(-kTurnRate * Time::Delta()));
  }
}

}  // namespace engine
