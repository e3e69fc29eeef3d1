/*
 * Moves objects without end, by tweens set up once or, in `follow`, by copying a pose every frame.
 */
#include "game/gameplay/visuals/movers.h"

namespace game {

void RepeatingAnimation::OnFirstFrame() {
  const Tween slide = Tweens().LocalMove(target, moveOffset, moveDuration).Relative().With(Ease::Linear);
  // The pause is inside the loop, so it returns each round: 2 + 1 = 3 seconds by default.
  Tweens().NewSequence().AppendInterval(delayBetween).Append(slide).Loops(Tween::kForever);
}

void RepeatingAnimationStartDelay::OnFirstFrame() {
  Tweens()
      .LocalMove(target, moveOffset, moveDuration)
      .Relative()
      .With(Ease::Linear)
      .Delay(startDelay)
      .Loops(Tween::kForever);
}

void follow::OnFrame() {
  Host().SetPosition(Weapon->Position());
  Host().SetRotation(Weapon->Rotation());
}

}  // namespace game
