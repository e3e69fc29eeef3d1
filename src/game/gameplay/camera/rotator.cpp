/*
 * Each frame the view either eases back to a stored rotation or follows the held finger, never
 * both. Player control works on two angle offsets from handoffRotation, which is captured whenever
 * control is handed over: on the first frame if no director is playing, otherwise when one stops.
 * A starting director or the last thief's death takes the control away again.
 */
#include "game/gameplay/camera/rotator.h"

#include "engine/animation/director.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/characters/characters.h"
#include "game/gameplay/characters/thief_manager.h"
#include "game/gameplay/tools/scanner_controller.h"
#include "game/ui/ui_input_helper.h"

namespace game {
namespace {

constexpr float kSnapAngle = 0.1f;
constexpr float kTurnBackDelay = 1;
constexpr float kTurnBackDuration = 1;

bool IsScanningOverUi() {
  if (Input::Touches().empty() || !ScannerController::Instance ||
      !ScannerController::Instance->canBeControlled())
    return false;
  // A touch over the UI counts here just while the scanner can be controlled; ProcessInput makes
  // its general UI check before this one.
  return EventSystem::IsTouchOverUi(Input::Touches().front().fingerId) || EventSystem::IsPointerOverUi();
}

}  // namespace

void Rotator::OnEnable() {
  Characters::OnThiefKilledEvent.Add(this, &Rotator::changingthings);
  for (const Ref<Director> director : cinematicDirectors) {
    if (!director) continue;
    director->played.Add(this, &Rotator::OnTimelineStarted);
    director->stopped.Add(this, &Rotator::OnTimelineStopped);
  }
  isPlayerInControl = false;
}

void Rotator::OnDisable() {
  for (const Ref<Director> director : cinematicDirectors) {
    if (!director) continue;
    director->played.Remove(this, &Rotator::OnTimelineStarted);
    director->stopped.Remove(this, &Rotator::OnTimelineStopped);
  }
  Characters::OnThiefKilledEvent.Remove(this, &Rotator::changingthings);
}

void Rotator::OnFirstFrame() {
  const auto isPlaying = [](Ref<Director> director) { return director && director->IsPlaying(); };
  // With a director already playing, control waits for its stopped event.
  if (std::ranges::none_of(cinematicDirectors, isPlaying)) InitializePlayerControl();
}

void Rotator::InitializePlayerControl() {
  isPlayerInControl = true;
  // Taking the current rotation as the new base while zeroing both offsets keeps the view from
  // jumping on the first controlled frame.
  handoffRotation = Host().Rotation();
  currentYawOffset = 0;
  currentPitchOffset = 0;
}

void Rotator::OnTimelineStarted(Ref<Director> director) {
  Log::Info("Timeline '{}' started. Disabling player control.", director->Host().name);
  isPlayerInControl = false;
  isTransitioning = true;
}

void Rotator::OnTimelineStopped(Ref<Director> director) {
  Log::Info("Timeline '{}' stopped. Enabling player control.", director->Host().name);
  // OnFrame puts easing before input, so a transition still under way has to end here for the
  // player to get control.
  isTransitioning = false;
  InitializePlayerControl();
}

void Rotator::OnFrame() {
  if (isTransitioning) {
    EaseBack();
  } else if (isPlayerInControl) {
    ProcessInput();
    ApplyPlayerRotation();
  }
}

void Rotator::EaseBack() {
  // Each frame covers a share of the angle that is left, about 5/60 or 0.083 at 60 frames a second
  // with the default speed. The steps keep shrinking, so the last kSnapAngle is closed by setting
  // the target itself.
  const Quat eased = Slerp(Host().Rotation(), handoffRotation, Time::Delta() * transitionSpeed);
  isTransitioning = AngleBetween(eased, handoffRotation) >= kSnapAngle;
  Host().SetRotation(isTransitioning ? eased : handoffRotation);
}

void Rotator::ProcessInput() {
  if (Input::Touches().empty() || UIInputHelper::IsPointerOverUI()) return;
  if (IsScanningOverUi()) return Log::Info("Touch is over a UI element!");
  // Zero is the middle of the screen and 1 or -1 its edges: x = 800 on a width of 1000 gives (800
  // - 500) / 500 = 0.6.
  const Vec2 deflection = (Input::Touches().front().position - Screen::Center()) / Screen::Center();
  const float step = turnSpeed * Time::Delta();
  currentYawOffset += BeyondDeadZone(deflection.x) * step;
  currentPitchOffset += BeyondDeadZone(deflection.y) * (invertVerticalAxis ? step : -step);
}

float Rotator::BeyondDeadZone(float deflection) const {
  // The rest of the range is stretched to start from 0, so turning sets in without a jump and
  // still reaches 1 at the edge. With a dead zone of 0.2, 0.6 becomes 0.4 / 0.8 = 0.5.
  const float beyond = std::abs(deflection) - deadZonePercentage;
  return beyond <= 0 ? 0 : std::copysign(beyond / (1 - deadZonePercentage), deflection);
}

void Rotator::ApplyPlayerRotation() {
  // The clamped values are stored back, so holding past a limit builds up nothing that must be
  // undone before the view turns the other way.
  currentYawOffset = std::clamp(currentYawOffset, -horizontalAngleLimit, horizontalAngleLimit);
  currentPitchOffset = std::clamp(currentPitchOffset, -verticalAngleLimit, verticalAngleLimit);
  Host().SetRotation(handoffRotation * Euler({currentPitchOffset, currentYawOffset, 0}));
}

void Rotator::changingthings(Ref<Characters> /*character*/) {
  if (ThiefManager::RemainingEnemies() != 0) return;
  // Left in control, ApplyPlayerRotation would overwrite the tween's rotation every frame.
  isPlayerInControl = false;
  DelayedCall(kTurnBackDelay, [this] { ResetToOriginalRotation(kTurnBackDuration, Ease::InOutSine); });
}

void Rotator::ResetToOriginalRotation(float duration, Ease easeType) {
  // An earlier tween on the same object would compete with the new one for its rotation.
  KillTweensOf(Host());
  Tweens().RotateTo(Host(), handoffRotation, duration).With(easeType);
}

void Rotator::Testererer() {
  isPlayerInControl = false;
  ResetToOriginalRotation(kTurnBackDuration, Ease::InOutSine);
}

}  // namespace game
