/*
 * Each component subscribes to the shared character events while enabled and answers with one
 * small action, except the sound tracker, which checks its follower every frame. Stopping a
 * follower goes through StopFollowing, which accepts an unset one.
 */
#include "game/gameplay/characters/crowd_reactions.h"

#include "engine/animation/spline_follower.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/gameplay/characters/civilian.h"
#include "game/gameplay/characters/movement.h"
#include "game/gameplay/characters/thief.h"

namespace game {

void ThiefKilledEvent::OnEnable() { Characters::OnThiefKilledEvent.Add(this, &ThiefKilledEvent::TurnOff); }

void ThiefKilledEvent::OnDisable() {
  Characters::OnThiefKilledEvent.Remove(this, &ThiefKilledEvent::TurnOff);
}

void CivilianRunController::OnEnable() {
  Characters::OnThiefKilledEvent.Add(this, &CivilianRunController::OnThiefKilled);
}

void CivilianRunController::OnDisable() {
  Characters::OnThiefKilledEvent.Remove(this, &CivilianRunController::OnThiefKilled);
}

void CivilianRunController::OnThiefKilled(Ref<Characters> character) {
  // The event is raised for any thief, so the others are filtered out here.
  if (character != thief || !civilian) return;
  civilian->HandleManualRun();
  // Without its collider the running civilian no longer takes part in collisions.
  civilian->Host().Get<Collider>()->SetEnabled(false);
}

void SplineHandler::OnEnable() {
  Characters::OnCivilianKilled.Add(this, &SplineHandler::StopAll);
  Characters::OnThiefKilledEvent.Add(this, &SplineHandler::StopAll);
}

void SplineHandler::OnDisable() {
  Characters::OnCivilianKilled.Remove(this, &SplineHandler::StopAll);
  Characters::OnThiefKilledEvent.Remove(this, &SplineHandler::StopAll);
}

// Serves both events alike, as it needs nothing about who was hit. Stopping a follower twice
// changes nothing more.
void SplineHandler::StopAll() {
  for (const Ref<SplineFollower> follower : splineFollowers) {
    StopFollowing(follower);
    if (follower) follower->rotationOffset = kZero;
  }
}

void SplineTracker::OnEnable() { Characters::OnCivilianKilled.Add(this, &SplineTracker::Stop); }

void SplineTracker::OnDisable() { Characters::OnCivilianKilled.Remove(this, &SplineTracker::Stop); }

void SplineTracker::Stop() { StopFollowing(_follower); }

void SplineSoundTracker::OnFrame() {
  // A sound started again while the follower is disabled is stopped on the next check; once
  // silent, nothing is called.
  if (splineFollower && audioSource && !splineFollower->IsEnabled() && audioSource->IsPlaying()) {
    audioSource->Stop();
  }
}

}  // namespace game
