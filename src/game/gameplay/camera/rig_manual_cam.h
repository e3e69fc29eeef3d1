#pragma once

#include "game/gameplay/camera/edge_steering.h"
#include "game/prelude.h"

namespace game {

/// Edge steering for the `VirtualCamera` on its object, which it aims at a target of its own.
class RigManualCam : public Component {
 public:
  enum class ControlState { Timeline, User };

  /// Optional: the player gets control when it stops.
  Ref<Director> introTimeline;
  bool allowCameraRotation = true;
  float rotationSpeed = 30;
  float screenEdgeThreshold = 0.1f;
  Vec2 yawLimits{45, 45};    ///< Left, right.
  Vec2 pitchLimits{20, 20};  ///< Down, up.
  float lookAtTargetDistance = 50;

  void EnableUserControl();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void PlaceTarget();

  ControlState currentState = ControlState::Timeline;
  Ref<VirtualCamera> vcam;
  Ref<Object> lookAtTarget;
  Vec3 fixedCameraPosition;
  LimitedAim aim;
};

}  // namespace game
