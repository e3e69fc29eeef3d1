#pragma once

#include "engine/animation/spline.h"
#include "engine/scene/object.h"

namespace engine {

/// Walks its object along a spline in its parent's space, facing the way it goes: round and round a closed
/// one, to and fro along an open one.
class SplineFollower : public Component {
 public:
  Spline spline;
  float speed = 1;
  float distance = 0;  ///< Walked so far.
  bool follow = true;
  Vec3 rotationOffset;  ///< Euler angles added to the heading.

 private:
  friend void AdvanceSplineFollowers();

  void OnEnable() override;
  void OnDisable() override;
  void Place(float turnShare);
};

void AdvanceSplineFollowers();

}  // namespace engine
