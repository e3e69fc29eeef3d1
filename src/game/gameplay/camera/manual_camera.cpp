/*
 * Pins a camera to a stored position and turns it by the edge bands. `OnFrame` reads the bands,
 * and `OnLateFrame` applies them after putting the position back.
 */
#include "game/gameplay/camera/manual_camera.h"

#include "engine/graphics/camera.h"

namespace game {

void ManualCamera::OnCreate() {
  if (!cameraToControl) cameraToControl = Host().Get<Camera>();
}

void ManualCamera::OnEnable() {
  if (cameraToControl) return Capture();
  LogHere(LogLevel::Error, "ManualCamera: 'CameraToControl' not assigned. Disabling.");
  SetEnabled(false);
}

void ManualCamera::Capture() {
  const Object& view = cameraToControl->Host();
  _fixedCameraPosition = view.Position();
  // A positive pitch in `aim` looks down but up in these fields, so the two limits swap places and
  // change sign.
  aim.Capture(view.Rotation(), {minYaw, -maxPitch}, {maxYaw, -minPitch});
}

void ManualCamera::SetFixedCameraPosition(Vec3 position) {
  _fixedCameraPosition = position;
  if (cameraToControl) cameraToControl->Host().SetPosition(position);
}

void ManualCamera::SetLimits(float xmin, float xmax, float ymin, float ymax) {
  minYaw = -xmin;
  maxYaw = xmax;
  minPitch = -ymin;
  maxPitch = ymax;
  // Centres the new range on the present view. While disabled this can wait, since `OnEnable`
  // captures anyway.
  if (IsEnabled() && cameraToControl) Capture();
}

void ManualCamera::OnFrame() {
  bands = allowCameraRotation ? EdgeBands::UnderPointer(screenEdgeThresholdPercentage) : EdgeBands{};
}

void ManualCamera::OnLateFrame() {
  if (!cameraToControl) return;
  Object& view = cameraToControl->Host();
  view.SetPosition(_fixedCameraPosition);
  if (!allowCameraRotation || !bands.Any()) return;
  aim.Turn(Vec2(bands.right - bands.left, bands.bottom - bands.top) * rotationSpeed * Time::Delta());
  // `aim` holds only yaw and pitch, so the roll is taken from the camera.
  view.SetRotation(aim.Rotation(EulerAngles(view.Rotation()).z));
}

}  // namespace game
