#pragma once

#include "game/prelude.h"

namespace game {

/// Turns its object left and right, by a finger's movement and by its nearness to the side edges.
class VcamConstraints : public Component {
 public:
  /// Shares of the width from the edge: full steering up to the first, none beyond the second.
  float touchThresholdMin = 0.05f;
  float touchThresholdMax = 0.15f;
  bool allowRotation = true;
  float maxRotationSpeed = 60;
  float minYaw = -45;
  float maxYaw = 45;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  /// From -1 to 1, for a touch at that share of the width.
  float SteeringAt(float x) const;
  void Steer(float strength);

  float currentYaw = 0;
};

}  // namespace game
