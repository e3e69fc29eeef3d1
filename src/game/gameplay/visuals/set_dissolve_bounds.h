#pragma once

#include "game/prelude.h"

namespace game {

/// Tells the dissolve shader where its object's `MeshRenderer` begins and ends, at each enable.
class SetDissolveBounds : public Component {
 public:
  Vec3 maxDissolveHeight;
  Vec3 minDissolveHeight;

  void UpdateBounds();

 private:
  void OnEnable() override { UpdateBounds(); }
};

}  // namespace game
