/*
 * Hands a virtual camera over from an intro timeline to the player. The handover stores the
 * camera's position and direction and gives it a target to look at. After that `OnFrame` turns the
 * stored aim, and `OnLateFrame` holds the position and moves the target.
 */
#include "game/gameplay/camera/rig_manual_cam.h"

#include "engine/animation/camera_rig.h"
#include "engine/animation/director.h"
#include "engine/scene/scenes.h"

namespace game {

void RigManualCam::OnCreate() { vcam = Host().Get<VirtualCamera>(); }

void RigManualCam::OnFirstFrame() {
  if (!introTimeline) return EnableUserControl();
  introTimeline->wrapMode = WrapMode::None;
  introTimeline->stopped.Add(this, &RigManualCam::EnableUserControl);
}

void RigManualCam::EnableUserControl() {
  // A second call would create another target and lose hold of the first.
  if (currentState == ControlState::User) return;
  currentState = ControlState::User;
  // Taken before the camera is given its new target, which would turn it.
  fixedCameraPosition = vcam->FinalPosition();
  // Positive pitch is down here, so the upward limit becomes the negative end of the range.
  aim.Capture(vcam->FinalOrientation(), {-yawLimits.x, -pitchLimits.y}, {yawLimits.y, pitchLimits.x});
  Host().SetPosition(fixedCameraPosition);
  lookAtTarget = Scenes::Root().AddChild(Host().name + " LookAt Target");
  PlaceTarget();
  vcam->lookAt = lookAtTarget;
  Log::Info("User control enabled. VCam is now aiming at an internal target.");
}

void RigManualCam::OnFrame() {
  if (currentState != ControlState::User || !allowCameraRotation) return;
  const EdgeBands bands = EdgeBands::UnderPointer(screenEdgeThreshold);
  // Right wins over left and top over bottom. The top right corner gives (1, -1), which turns
  // right and up.
  const Vec2 direction(bands.right ? 1 : -bands.left, bands.top ? -1 : bands.bottom);
  aim.Turn(direction * rotationSpeed * Time::Delta());
}

void RigManualCam::OnLateFrame() {
  if (currentState != ControlState::User) return;
  Host().SetPosition(fixedCameraPosition);
  if (allowCameraRotation) PlaceTarget();
}

void RigManualCam::PlaceTarget() {
  lookAtTarget->SetPosition(fixedCameraPosition + aim.Rotation() * kForward * lookAtTargetDistance);
}

void RigManualCam::OnDestroy() {
  if (introTimeline) introTimeline->stopped.Remove(this, &RigManualCam::EnableUserControl);
  // The target is a child of the scene root, so it would not go away with this object.
  Destroy(lookAtTarget);
}

}  // namespace game
