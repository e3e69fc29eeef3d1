/*
 * Switches a tile between its gray and coloured parts, either at once or as a sequence of pops.
 * OnCreate records each part's scale and rotation first, because the pops shrink parts to nothing
 * and later changes need the original pose. The look and the saved state are separate, so a caller
 * sets both.
 */
#include "game/meta/plane_handler.h"

#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "engine/graphics/particle_system.h"

namespace game {

void PlaneHandler::OnCreate() {
  for (const auto& parts : {colorObjects, grayObjects, {GrayBase, ColorBase}}) {
    for (const Ref<Object> part : parts) {
      if (part) restPoses.push_back({part, part->LocalScale(), part->LocalRotation()});
    }
  }
}

PlaneHandler::RestPose PlaneHandler::RestPoseOf(Ref<Object> object) const {
  for (const RestPose& pose : restPoses) {
    if (pose.object == object) return pose;
  }
  // A part that was not recorded gets scale one and no rotation.
  return {object};
}

void PlaneHandler::SetState(bool unlocked, bool instant) {
  StopAllRoutines();
  // Left to run, an unlock would go on to hide the gray parts of a plane that has been locked again.
  unlock.Kill();
  if (unlocked && !instant) {
    Start(PopGrayOutThenColorIn());
    return;
  }
  ShowAtRest(GrayBase, !unlocked);
  ShowAtRest(ColorBase, unlocked);
  for (const Ref<Object> part : grayObjects) ShowAtRest(part, !unlocked);
  for (const Ref<Object> part : colorObjects) ShowAtRest(part, unlocked);
}

void PlaneHandler::ShowAtRest(Ref<Object> part, bool shown) const {
  SetActiveIfSet(part, shown);
  if (!part || !shown) return;
  const RestPose rest = RestPoseOf(part);
  part->SetLocalScale(rest.scale);
  part->SetLocalRotation(rest.rotation);
}

void PlaneHandler::SaveState(bool unlocked) const {
  Prefs().SetInt(planeId + IndexNumber, unlocked ? 1 : 0);
  Prefs().Flush();
}

bool PlaneHandler::LoadState() const { return Prefs().GetInt(planeId + IndexNumber) == 1; }

// The bases change together, then the other parts follow one by one. With the default 0.6 s, both
// bases, two gray parts and three coloured ones, that is 0.3 + 2 × 0.3 + 3 × 0.6 = 2.7 s before
// the particles play.
Routine PlaneHandler::PopGrayOutThenColorIn() {
  unlock = Tweens().NewSequence();
  if (GrayBase && ColorBase) unlock.Append(PopOut(GrayBase)).Join(PopIn(ColorBase, popInTime / 2));
  for (const Ref<Object> part : grayObjects) {
    if (part) unlock.Append(PopOut(part));
  }
  for (const Ref<Object> part : colorObjects) {
    if (part) unlock.Append(PopIn(part, popInTime));
  }
  if (unlockParticles) unlock.AppendCallback([this] { unlockParticles->Play(); });
  co_await unlock;
}

Tween PlaneHandler::PopOut(Ref<Object> part) {
  ShowAtRest(part, true);
  return Tweens().Scale(part, kZero, popInTime / 2).With(Ease::InBack).OnComplete([part] {
    part->SetActive(false);
  });
}

Tween PlaneHandler::PopIn(Ref<Object> part, float duration) {
  ShowAtRest(part, true);
  // Done while the sequence is being built, so a coloured part waits its turn active but
  // invisible.
  part->SetLocalScale(kZero);
  return Tweens().Scale(part, RestPoseOf(part).scale, duration).With(Ease::OutBack);
}

}  // namespace game
