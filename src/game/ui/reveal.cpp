/*
 * Builds the tween that scales and turns an object into place together.
 */
#include "game/ui/reveal.h"

#include "engine/base/random.h"

namespace game {

Tween Reveal(TweenMaker tweens, Object& target, RestPose rest, float duration) {
  target.SetActive(true);
  // Overwrites the target's own pose, so `rest` must be taken beforehand.
  target.SetLocalScale(kZero);
  target.SetRotation(Random().Rotation());
  return tweens.NewSequence()
      .Append(tweens.Scale(target, rest.localScale, duration).With(Ease::OutBack))
      .Join(tweens.RotateTo(target, rest.rotation, duration).With(Ease::OutCubic))
      .Target(target);
}

}  // namespace game
