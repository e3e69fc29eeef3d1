/*
 * Converts between world and screen points and finds the main camera. Both conversions use the
 * same focal length, so ScreenToWorld undoes WorldToScreen wherever the depth is not 0; a camera
 * of Screen projection hands points back unchanged. Enabled cameras are kept in a roster.
 */
#include "engine/graphics/camera.h"

#include "engine/device/display.h"
#include "engine/scene/roster.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Screen units per metre, one metre ahead.
float FocalLength(float fieldOfView) { return Screen::Center().y / std::tan(glm::radians(fieldOfView) / 2); }

bool IsMain(const Camera& camera) {
  return camera.Host().tag == Camera::kMainTag && camera.IsActiveAndEnabled();
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (Camera* camera : Roster<Camera>::All()) {
    if (IsMain(*camera)) return camera;
  }
  // While a scene wakes, its camera may not have joined the roster yet.
  for (const Ref<Camera> camera : Scenes::World().GetAllInChildren<Camera>()) {
    if (IsMain(*camera)) return camera;
  }
  return {};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  if (projection == Projection::Screen) return point;
  const Vec3 seen = glm::conjugate(Host().Rotation()) * (point - Host().Position());
  // There is no depth to divide by here. A point behind the camera has a negative z, and its x and
  // y come out mirrored about the centre.
  if (seen.z == 0) return {Screen::Center(), 0};
  return {Screen::Center() + Vec2(seen) * FocalLength(fieldOfView) / seen.z, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  if (projection == Projection::Screen) return screenPoint;
  const Vec2 across = (Vec2(screenPoint) - Screen::Center()) * screenPoint.z / FocalLength(fieldOfView);
  return Host().Position() + Host().Rotation() * Vec3(across, screenPoint.z);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  // At depth 0 a perspective camera gives its own position, so its rays all start there; a Screen
  // camera gives parallel ones along z.
  const Vec3 origin = ScreenToWorld({screenPoint, 0});
  return {origin, Normalized(ScreenToWorld({screenPoint, 1}) - origin)};
}

void Camera::OnEnable() { Roster<Camera>::Join(this); }

void Camera::OnDisable() { Roster<Camera>::Leave(this); }

}  // namespace engine
