#pragma once

#include <vector>

#include "game/gameplay/tools/weapon_type.h"
#include "game/prelude.h"

namespace game {

class BonusThiefManager;

/// Someone who stands idle until a chase starts, and then runs at the player. Its object carries its
/// `Animator`.
class Chaser : public Component {
 public:
  /// Random waits between these two keep a crowd of chasers out of step.
  float minStartDelay = 0;
  float maxStartDelay = 1;
  float animatorSpeed = 1;
  float chaseSpeed = 0.1f;
  std::vector<Ref<Object>> chaseWaypoints;
  Ref<BonusThiefManager> manager;
  Ref<Object> player;

  void Init(Ref<Object> targetPlayer, const std::vector<Ref<Object>>& waypoints);
  virtual void StartChase() = 0;
  /// Stops where it stands, and laughs.
  void StopChase();
  virtual void Kill(WeaponType weapontype) = 0;
  bool IsDead() const { return isDead; }
  /// Stands where it is until `GoOn`, also when its start delay runs out meanwhile.
  void Hold();
  void GoOn();

 protected:
  /// The longest that a chaser takes to react.
  static constexpr float kLongestReaction = 0.6f;

  /// Logs an error when there is none.
  bool HasManager() const;
  void SetOffAfter(float delay);
  void Die();

 private:
  virtual std::vector<Ref<Object>> PlanPath() const = 0;
  virtual void OnArrival() {}

  void OnCreate() override;
  Routine StartIdling();
  void Run();
  void FollowPath(std::size_t index);
  void Halt();
  bool IsUnderWay() const { return hasSetOff && !isDead && leg < path.size(); }

  std::vector<Ref<Object>> path;
  /// Of `path`, the leg under way.
  std::size_t leg = 0;
  bool hasSetOff = false;
  bool isHeld = false;
  Tween moveTween;
  Ref<Animator> animator;
  bool isDead = false;
};

}  // namespace game
