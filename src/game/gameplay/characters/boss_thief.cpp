/*
 * Plans a boss's run along its list of waypoints when the start delay is over, from where the boss
 * and the player are at that moment. The running itself is left to Chaser.
 */
#include "game/gameplay/characters/boss_thief.h"

#include "engine/base/random.h"
#include "game/audio/audio_controller.h"
#include "game/gameplay/characters/hit_sound.h"

namespace game {

void BossThief::StartChase() {
  // PlanPath relies on both: it reads the player's position and takes a first waypoint from the
  // list.
  if (chaseWaypoints.empty() || !player) {
    return LogHere(LogLevel::Error, "A boss chaser needs waypoints and a player to run");
  }
  SetOffAfter(Random().Range(0, kLongestReaction));
}

std::vector<Ref<Object>> BossThief::PlanPath() const {
  const int goal = NearestWaypoint(player->Position());
  int index = NearestWaypoint(Host().Position());
  std::vector<Ref<Object>> route{chaseWaypoints.at(index)};
  // Steps through neighbours in either direction: from 4 to 1 the route is 4, 3, 2, 1. With start
  // and goal equal it is that one waypoint.
  while (index != goal) {
    index += index < goal ? 1 : -1;
    route.push_back(chaseWaypoints[index]);
  }
  return route;
}

int BossThief::NearestWaypoint(Vec3 point) const {
  const auto distance = [point](Ref<Object> waypoint) { return Distance(waypoint->Position(), point); };
  return static_cast<int>(std::ranges::min_element(chaseWaypoints, {}, distance) - chaseWaypoints.begin());
}

void BossThief::Kill(WeaponType weapontype) {
  const SoundEffect sound = HitSound(weapontype);
  if (sound == SoundEffect::None) return;
  Die();
  AudioController::Instance->PlaySound(sound);
}

}  // namespace game
