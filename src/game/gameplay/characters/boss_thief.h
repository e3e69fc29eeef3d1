#pragma once

#include "game/gameplay/characters/chaser.h"
#include "game/prelude.h"

namespace game {

/// A chaser that the scene drives itself. It runs from the waypoint nearest to it to the one nearest to
/// the player, where it does no harm. Its death counts with the manager like any chaser's.
class BossThief : public Chaser {
 public:
  void StartChase() override;
  void Kill(WeaponType weapontype) override;

 private:
  void OnEnable() override { HasManager(); }

  std::vector<Ref<Object>> PlanPath() const override;
  int NearestWaypoint(Vec3 point) const;
};

}  // namespace game
