/*
 * Swings the host about its y axis until stopped, then clears its rotation; starting again first
 * stops the running swing.
 */
#include "game/meta/metabase_animator.h"

namespace game {

void MetabaseAnimator::StartWobble() {
  StopWobble();
  wobble = Tweens()
               .LocalRotate(Host(), {0, angle, 0}, duration)
               .With(Ease::InOutSine)
               .Loops(Tween::kForever, LoopType::Yoyo);
}

void MetabaseAnimator::StopWobble() {
  if (!wobble.IsActive()) return;
  wobble.Kill();
  Host().SetRotation({});
}

}  // namespace game
