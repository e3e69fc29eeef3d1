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
  return {object};
}

void PlaneHandler::SetState(bool unlocked, bool instant) {
  StopAllRoutines();
  if (unlocked && !instant) {
    Start(PopGrayOutThenColorIn());
    return;
  }
  SetActiveIfSet(GrayBase, !unlocked);
  SetActiveIfSet(ColorBase, unlocked);
  for (const Ref<Object> part : grayObjects) SetActiveIfSet(part, !unlocked);
  for (const Ref<Object> part : colorObjects) {
    SetActiveIfSet(part, unlocked);
    if (!part || !unlocked) continue;
    part->SetLocalScale(RestPoseOf(part).scale);
    part->SetLocalRotation(RestPoseOf(part).rotation);
  }
}

void PlaneHandler::SaveState(bool unlocked) const {
  Prefs().SetInt(planeId + IndexNumber, unlocked ? 1 : 0);
  Prefs().Flush();
}

bool PlaneHandler::LoadState() const { return Prefs().GetInt(planeId + IndexNumber) == 1; }

Routine PlaneHandler::PopGrayOutThenColorIn() {
  const Sequence unlock = Tweens().NewSequence();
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
  part->SetActive(true);
  part->SetLocalScale(RestPoseOf(part).scale);
  // It gets its size back once hidden, or locking the plane again would show nothing.
  return Tweens().Scale(part, kZero, popInTime / 2).With(Ease::InBack).OnComplete([this, part] {
    part->SetActive(false);
    part->SetLocalScale(RestPoseOf(part).scale);
  });
}

Tween PlaneHandler::PopIn(Ref<Object> part, float duration) {
  const RestPose rest = RestPoseOf(part);
  part->SetActive(true);
  part->SetLocalScale(kZero);
  part->SetLocalRotation(rest.rotation);
  return Tweens().Scale(part, rest.scale, duration).With(Ease::OutBack);
}

}  // namespace game
