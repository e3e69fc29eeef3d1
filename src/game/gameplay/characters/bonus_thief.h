#pragma once

#include "game/gameplay/characters/chaser.h"
#include "game/prelude.h"

namespace game {

/// A bonus level's chaser, run by its manager. The level is lost when it reaches its last waypoint.
class BonusThief : public Chaser {
 public:
  void StartChase() override;
  void Kill(WeaponType weapontype) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<Object>> PlanPath() const override { return chaseWaypoints; }
  void OnArrival() override;
};

}  // namespace game
