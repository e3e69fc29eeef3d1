/*
 * Drags its object with the first touch, at the depth from the camera it had on its first frame.
 * `Grab` sets the start of a drag, and later frames add `offset` to the point under the finger.
 */
#include "game/gameplay/tools/scanner.h"

#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr float kAnyDistance = 1e4f;

}  // namespace

void Scanner::OnFirstFrame() {
  cam = Camera::Main();
  objectZ = cam->WorldToScreen(Host().Position()).z;
}

void Scanner::OnFrame() {
  if (!isActive || Input::Touches().empty() || EventSystem::IsPointerOverUi()) return;
  const Touch& touch = Input::Touches().front();
  const Vec3 underFinger = cam->ScreenToWorld({touch.position, objectZ});
  if (touch.phase == TouchPhase::Began) {
    Grab(touch.position, underFinger);
  } else if (touch.IsLifted()) {
    isDragging = false;
  } else if (isDragging) {
    Host().SetPosition(underFinger + offset);
  }
}

void Scanner::Grab(Vec2 screenPoint, Vec3 worldPoint) {
  isDragging = true;
  const std::optional<RayHit> hit =
      Raycast(cam->ScreenPointToRay(screenPoint), kAnyDistance, kWorldAndHandsLayers);
  if (hit && &hit->collider->Host() == &Host()) return;
  Host().SetPosition(worldPoint);
  const Ref<Collider> collider = Host().Get<Collider>();
  // Brings the centre of the bounds under the finger rather than the object's origin. With the
  // object at x 3 and its centre at 2.5, `offset` is 0.5, so a finger at 6 puts the object at 6.5
  // and its centre at 6.
  offset = hit && collider ? worldPoint - collider->WorldBounds().Center() : kZero;
}

}  // namespace game
