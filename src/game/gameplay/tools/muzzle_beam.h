#pragma once

#include "game/prelude.h"

namespace game {

/// The beam effect of one weapon's current or last shot.
class MuzzleBeam {
 public:
  /// Replaces the last beam with a copy of `source` at the muzzle, as a child of `weapon`.
  void Fire(const Prefab& source, const Object& muzzle, Object& weapon);
  /// Lets it die away.
  void Stop();
  /// Takes it away at once.
  void Remove();

  Ref<Object> Effect() const { return Instance; }

 private:
  Ref<Object> Instance;
  Ref<BeamRay> LaserScript;
  Ref<BeamSparks> LaserScript2;
};

}  // namespace game
