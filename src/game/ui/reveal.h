#pragma once

#include "game/prelude.h"

namespace game {

/// Where a reveal ends.
struct RestPose {
  Vec3 localScale;
  Quat rotation;

  static RestPose Of(const Object& object) { return {object.LocalScale(), object.Rotation()}; }
};

/// Switches `target` on and lets it spring from nothing, tumbling, into `rest`.
Tween Reveal(TweenMaker tweens, Object& target, RestPose rest, float duration);

}  // namespace game
