/*
 * Moves a rendering camera to the virtual camera that was enabled last. Each frame `Advance`
 * places that camera's object, blends towards it from the view saved at the last switch, and
 * writes the result to the rig's own object. `shown` holds the blended view without the shake, so
 * that a later blend does not start from a jolted one.
 */
#include "engine/animation/camera_rig.h"

#include "engine/graphics/camera.h"
#include "engine/scene/roster.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

/// Two sines that never fall into step: smooth, and irregular enough to pass for a shaking hand.
float Wobble(float time, float offset) {
  // The weights add up to 1, so the result stays within -1 and 1 and the gain is the limit in
  // degrees for each axis.
  return 0.65f * std::sin(19 * time + offset) + 0.35f * std::sin(31.7f * time + 2.3f * offset);
}

}  // namespace

Vec3 VirtualCamera::FinalPosition() const {
  return follow ? follow->Position() + follow->Rotation() * followOffset : Host().Position();
}

Quat VirtualCamera::FinalOrientation() const {
  return lookAt ? LookRotation(lookAt->Position() - FinalPosition()) : Host().Rotation();
}

void VirtualCamera::OnEnable() { Roster<VirtualCamera>::Join(this); }

void VirtualCamera::OnDisable() { Roster<VirtualCamera>::Leave(this); }

void CameraRig::OnEnable() { Roster<CameraRig>::Join(this); }

void CameraRig::OnDisable() {
  Roster<CameraRig>::Leave(this);
  // With no live camera to leave, the next switch cuts instead of blending from an old view.
  live = {};
}

void CameraRig::Advance() {
  if (Roster<VirtualCamera>::All().empty()) return;
  VirtualCamera& camera = *Roster<VirtualCamera>::All().back();
  if (live != &camera) SwitchTo(camera);
  // Stored on the object, so that the view stays when its targets are cleared.
  if (camera.follow) camera.Host().SetPosition(camera.FinalPosition());
  if (camera.lookAt) camera.Host().SetRotation(camera.FinalOrientation());

  blendTime += Time::Delta();
  // A duration of 0 takes the first branch, which also avoids dividing by it.
  const float t = blendTime >= blendDuration ? 1 : Eased(Ease::InOutSine, blendTime / blendDuration);
  shown = {Lerp(blendStart.position, camera.Host().Position(), t),
           Slerp(blendStart.rotation, camera.Host().Rotation(), t),
           Lerp(blendStart.fieldOfView, camera.fieldOfView, t)};
  Host().SetPosition(shown.position);
  Host().SetRotation(shown.rotation * Shake());
  if (const Ref<Camera> lens = Host().Get<Camera>()) lens->fieldOfView = shown.fieldOfView;
}

void CameraRig::SwitchTo(VirtualCamera& camera) {
  // The longer of the two times wins: leaving a camera with 0.5 for one with 2 takes 2 seconds.
  // Must be read before `live` changes.
  blendDuration = live ? std::max(live->blendDuration, camera.blendDuration) : 0;
  blendTime = 0;
  blendStart = shown;
  live = camera;
}

Quat CameraRig::Shake() {
  const Ref<CameraNoise> noise = live->Host().Get<CameraNoise>();
  if (!noise || noise->amplitudeGain == 0) return {};
  // Adding up scaled steps lets the frequency change without a jump in the shake.
  noiseTime += noise->frequencyGain * Time::Delta();
  return Euler(Vec3(Wobble(noiseTime, 0), Wobble(noiseTime, 2), Wobble(noiseTime, 4)) * noise->amplitudeGain);
}

void AdvanceCameraRigs() {
  for (CameraRig* rig : Roster<CameraRig>::All()) rig->Advance();
}

}  // namespace engine
