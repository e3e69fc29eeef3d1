/*
 * Moves the scanner with short tweens. A press on its own collider starts the drag at once; a
 * press elsewhere glides it over first and starts the drag on arrival. While the pointer is held,
 * each frame aims a new tween at the pointer plus `dragOffset`. Glide and drag share `moveTween`,
 * so the latest move replaces the one before.
 */
#include "game/gameplay/tools/scanner_controller.h"

#include <utility>

#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "game/audio/audio_controller.h"
#include "game/core/singleton.h"

namespace game {
namespace {

constexpr float kGlideDuration = 0.15f;
constexpr float kDragSmoothing = 0.03f;
constexpr float kAnyDistance = 1e4f;

bool IsFirstTouchOverUi() {
  return !Input::Touches().empty() && EventSystem::IsTouchOverUi(Input::Touches().front().fingerId);
}

}  // namespace

void ScannerController::OnCreate() { BecomeInstanceOrLeave(Instance, this); }

void ScannerController::OnFirstFrame() {
  if (!camera) camera = Camera::Main();
  objectCollider = Host().Get<Collider>();
  zCoord = camera->WorldToScreen(Host().Position()).z + ZCoordOffset;
}

void ScannerController::SetIsActive(bool active) {
  // Goes on only when an active scanner is put away. Repeated calls with false must not stop a
  // sound loop that something else has started since.
  if (std::exchange(_isActive, active) == active || active) return;
  isDragging = false;
  AudioController::Instance->StopSoundLoop();
  // `Lines` reads this flag, so the screen goes dark again.
  activatedByTouch = false;
}

void ScannerController::OnFrame() {
  if (!_isActive || !canbecontrolled || IsFirstTouchOverUi()) return;
  if (Input::PointerWentDown()) OnPress();
  // Not only at the release, which goes unseen over a button: the scanner would trail every later tap.
  if (!Input::PointerIsHeld()) isDragging = false;
  if (isDragging) MoveTo(GetMouseWorldPosition() + dragOffset, kDragSmoothing);
}

void ScannerController::OnPress() {
  activatedByTouch = true;
  AudioController::Instance->PlaySoundLoop(SoundEffect::ScannerUse);
  const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
  const std::optional<RayHit> hit = Raycast(ray, kAnyDistance, kWorldAndHandsLayers);
  if (hit && hit->collider == objectCollider) return StartDraggingFromPoint(hit->point);

  const Vec3 clickPoint = GetMouseWorldPosition();
  // The nearest point of the collider comes to the pointer, not its centre. With a collider from x
  // 1 to 3 and a click at 5, the glide is 2 and the scanner's edge stops at 5.
  const Vec3 glide = clickPoint - objectCollider->ClosestPoint(clickPoint);
  MoveTo(Host().Position() + glide, kGlideDuration).OnComplete([this, clickPoint] {
    // The pointer may be up by now; `OnFrame` then clears `isDragging` before it moves anything.
    StartDraggingFromPoint(clickPoint);
  });
}

Tween ScannerController::MoveTo(Vec3 position, float duration) {
  moveTween.Kill();
  return moveTween = Tweens().Move(Host(), position, duration).With(Ease::OutSine);
}

void ScannerController::StartDraggingFromPoint(Vec3 worldPoint) {
  isDragging = true;
  // A scanner at x 4 held at x 3 gets an offset of 1, so a pointer at 6 takes it to 7.
  dragOffset = Host().Position() - worldPoint;
}

Vec3 ScannerController::GetMouseWorldPosition() const {
  return camera->ScreenToWorld({Input::PointerPosition(), zCoord});
}

}  // namespace game
