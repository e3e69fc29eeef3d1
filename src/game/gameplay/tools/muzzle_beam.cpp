/*
 * Holds one beam copied from a prefab, with its ray and sparks, and ends it with a fade or at
 * once.
 */
#include "game/gameplay/tools/muzzle_beam.h"

#include "engine/graphics/beam.h"

namespace game {
namespace {

constexpr float kFadeTime = 1;

}  // namespace

void MuzzleBeam::Fire(const Prefab& source, const Object& muzzle, Object& weapon) {
  // `Stop` keeps its references, so a beam still fading is cut off here by the next shot.
  Remove();
  Instance = Instantiate(source, muzzle.Position(), muzzle.Rotation());
  Instance->SetParent(weapon, Keep::WorldPose);
  LaserScript = Instance->Get<BeamRay>();
  LaserScript2 = Instance->Get<BeamSparks>();
}

void MuzzleBeam::Stop() {
  if (LaserScript) LaserScript->PrepareToDisable();
  if (LaserScript2) LaserScript2->PrepareToDisable();
  if (Instance) Destroy(Instance, kFadeTime);
}

void MuzzleBeam::Remove() {
  Destroy(Instance);
  *this = {};
}

}  // namespace game
