#pragma once

#include "game/prelude.h"

namespace game {

/// Waits, slides `target` by an offset, puts it back and starts over.
class RepeatingAnimation : public Component {
 public:
  Ref<Object> target;
  float delayBetween = 2;
  float moveDuration = 1;
  Vec3 moveOffset{20, 0, 0};

 private:
  void OnFirstFrame() override;
};

/// Like `RepeatingAnimation`, but waits only before the first slide.
class RepeatingAnimationStartDelay : public Component {
 public:
  Ref<Object> target;
  float startDelay = 2;
  float moveDuration = 1;
  Vec3 moveOffset{20, 0, 0};

 private:
  void OnFirstFrame() override;
};

/// Keeps its object at the pose of another.
class follow : public Component {
 public:
  Ref<Object> Weapon;

 private:
  void OnFrame() override;
};

}  // namespace game
