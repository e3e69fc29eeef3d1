/*
 * Moves a chaser leg by leg: SetOffAfter plans the path after a delay, Run starts the current leg,
 * and FollowPath chains each move to the next until OnArrival. Hold and GoOn pause and resume by
 * keeping path and leg, while Die ends the run and tells the manager.
 */
#include "game/gameplay/characters/chaser.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "game/gameplay/characters/bonus_thief_manager.h"

namespace game {
namespace {

constexpr float kTurnDuration = 0.4f;
constexpr float kVanishDelay = 1.5f;

}  // namespace

void Chaser::OnCreate() {
  animator = Host().Get<Animator>();
  // The animation stands frozen until StartIdling's random wait is over, so that a crowd does not
  // idle in step.
  animator->speed = 0;
  Start(StartIdling());
}

Routine Chaser::StartIdling() {
  co_await Seconds(Random().Range(minStartDelay, maxStartDelay));
  animator->speed = animatorSpeed;
  animator->SetFloat("Blend", animatorSpeed);
}

bool Chaser::HasManager() const {
  if (manager) return true;
  LogHere(LogLevel::Error,
          fmt::format("BonusThief '{}' could not find a BonusThiefManager in the scene.", Host().name));
  return false;
}

void Chaser::Init(Ref<Object> targetPlayer, const std::vector<Ref<Object>>& /*waypoints*/) {
  player = targetPlayer;
  // The animator is fetched in OnCreate and may not be set yet.
  if (animator) animator->SetBool("isRunning", false);
  Host().SetActive(true);
}

void Chaser::SetOffAfter(float delay) {
  if (isDead) return;
  if (chaseSpeed <= 0) return LogHere(LogLevel::Error, "chaseSpeed must be above 0");
  DelayedCall(delay, [this] {
    // The chaser may have been killed during the delay.
    if (isDead) return;
    moveTween.Kill();
    path = PlanPath();
    leg = 0;
    hasSetOff = true;
    // While held, the path is still planned and hasSetOff is set, so that GoOn can start the run.
    if (!isHeld) Run();
  });
}

void Chaser::Hold() {
  isHeld = true;
  if (IsUnderWay()) Halt();
}

void Chaser::GoOn() {
  if (std::exchange(isHeld, false) && IsUnderWay()) Run();
}

void Chaser::Run() {
  animator->SetBool("isRunning", true);
  // An empty path would otherwise pass for an arrival at once.
  if (leg < path.size()) FollowPath(leg);
}

void Chaser::FollowPath(std::size_t index) {
  leg = index;
  if (index == path.size()) {
    animator->SetBool("isRunning", false);
    animator->SetBool("Idle", true);
    OnArrival();
    return;
  }
  const Vec3 goal = path[index]->Position();
  // The time comes from the distance still to go, so a leg resumed after a hold keeps its speed:
  // 0.5 units at 0.1 a second take 5 s.
  moveTween = Tweens()
                  .Move(Host(), goal, Distance(Host().Position(), goal) / chaseSpeed)
                  .With(Ease::Linear)
                  .OnComplete([this, index] { FollowPath(index + 1); });
  Tweens().LookAt(Host(), goal, kTurnDuration);
}

void Chaser::StopChase() {
  if (isDead) return;
  Halt();
  DelayedCall(Random().Range(0, kLongestReaction), [this] {
    animator->speed = 1;
    animator->SetTrigger("laugh");
    Log::Info("{} has stopped chasing.", Host().name);
  });
}

void Chaser::Die() {
  // Further hits on a dead chaser stop here, which keeps the manager from counting it twice.
  if (std::exchange(isDead, true)) return;
  Halt();
  animator->speed = 1;
  animator->SetTrigger("die");
  manager->NotifyEnemyDied();
  DelayedCall(kVanishDelay, [this] { Host().SetActive(false); });
}

void Chaser::Halt() {
  moveTween.Kill();
  animator->SetBool("isRunning", false);
}

}  // namespace game
