/*
 * Answers a thief's death with a scream and then, given waypoints, a run after a short shock, or
 * else a duck. With manualRun set, the event is ignored and HandleManualRun has to be called from
 * outside. A hit with a known weapon ends any run, flashes the skeleton, blocks further shooting
 * and declares the level lost, with the killed event following later.
 */
#include "game/gameplay/characters/civilian.h"

#include "engine/animation/animator.h"
#include "engine/animation/spline_follower.h"
#include "game/audio/audio_controller.h"
#include "game/core/level_controller.h"
#include "game/gameplay/characters/hit_sound.h"
#include "game/gameplay/characters/movement.h"
#include "game/gameplay/tools/weapon_controller.h"

namespace game {
namespace {

constexpr int kFlashes = 3;
constexpr float kShockDuration = 1.2f;
constexpr float kGameOverDelay = 3;

}  // namespace

void Civilian::OnCreate() {
  // Disabled without a body, since RunOff moves that object and not its own.
  if (!civilian) SetEnabled(false);
}

void Civilian::OnEnable() {
  OnThiefKilledEvent.Add(this, &Civilian::HandleThiefKilledEvent);
  splineFollower = Host().Get<SplineFollower>();
}

void Civilian::OnDisable() { OnThiefKilledEvent.Remove(this, &Civilian::HandleThiefKilledEvent); }

void Civilian::HandleThiefKilledEvent() {
  if (!isDead && !manualRun) HandleManualRun();
}

void Civilian::HandleManualRun() {
  AudioController::Instance->PlaySound(isMale ? SoundEffect::MaleScream : SoundEffect::FemaleScream);
  // With neither a duck nor a run to come, the civilian keeps following its spline.
  if (loopDuck || !waypoints.empty()) StopFollowing(splineFollower);
  if (!waypoints.empty()) {
    for (const Ref<Animator> each : {animator, skeletonAnimator}) {
      if (each) each->SetFloat("Blend", 1);
    }
    SetAnimatorBool(runParameter, true);
    // The running animation is already on during the shock; the body sets off after it, unless the
    // civilian has died by then.
    DelayedCall(kShockDuration, [this] { runController(); });
  } else if (loopDuck) {
    SetAnimatorBool(duckParameter, true);
  }
}

void Civilian::runController() {
  // A second call during a run must not start another routine moving the same body.
  if (!isDead && !run.IsRunning() && !waypoints.empty()) run = Start(RunOff());
}

Routine Civilian::RunOff() {
  AudioController::Instance->PlaySound(SoundEffect::Run);
  SetAnimatorBool(runParameter, true);
  co_await RunAlong(civilian, waypoints, moveSpeed, stopDistance);
  civilian->SetActive(false);
  Destroy(Host());
  SetAnimatorBool(runParameter, false);
}

void Civilian::OnFound(WeaponType weaponType) {
  const SoundEffect sound = HitSound(weaponType);
  if (sound == SoundEffect::None) return;
  // Later hits still make their sound but do not repeat the death.
  if (!isDead) Die();
  AudioController::Instance->PlaySound(sound);
}

void Civilian::Die() {
  // Stopped first, or the routine would go on moving the body and at the end destroy this object.
  run.Stop();
  isDead = true;
  if (const Ref<SplineFollower> follower = Host().Get<SplineFollower>()) {
    StopFollowing(follower);
    SetAnimatorBool("RunDeath", true);
  }
  SetAnimatorBool(runParameter, false);
  SetAnimatorBool(deathParameter, true);
  SetLayerRecursively(SkeletonCostume, Layer::Default);
  Start(Flash());
  WeaponController::instance->SetCanShoot(false);
  // The loss is declared at once; listeners to the killed event hear of it 3 s later.
  if (LevelController::Instance) LevelController::Instance->DeclareLost();
  DelayedCall(kGameOverDelay, [this] { InvokeCivilianKilledEvent(); });
}

Routine Civilian::Flash() {
  // Even steps show the body and odd ones the skeleton. The six steps, 1.2 s at the default delay,
  // therefore end with the skeleton showing.
  for (int step = 0; step < 2 * kFlashes; ++step) {
    co_await Seconds(delay);
    ShowSkeleton(step % 2 == 1);
  }
}

void Civilian::ShowSkeleton(bool shown) {
  for (const Ref<Object> part : {CasualCostume, Head, Face, body}) SetActiveIfSet(part, !shown);
  SetActiveIfSet(SkeletonCostume, shown);
}

void Civilian::SetLayerRecursively(Ref<Object> obj, Layer newLayer) {
  if (obj) obj->SetLayerRecursively(newLayer);
}

void Civilian::SetAnimatorBool(std::string_view parameter, bool value) {
  for (const Ref<Animator> each : {animator, skeletonAnimator}) {
    if (each) each->SetBool(parameter, value);
  }
}

}  // namespace game
