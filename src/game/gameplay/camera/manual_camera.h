#pragma once

#include "game/gameplay/camera/edge_steering.h"
#include "game/prelude.h"

namespace game {

class IManualCamera {
 public:
  virtual Ref<Camera> ControlledCamera() const = 0;
  virtual void SetFixedCameraPosition(Vec3 position) = 0;
  virtual void SetLimits(float xmin, float xmax, float ymin, float ymax) = 0;
  virtual void ControlSpeed(float moveSpeed) = 0;
  virtual void Rotate(bool canRotate) = 0;

 protected:
  ~IManualCamera() = default;
};

/// Holds a camera where it was when this was enabled, and turns it while the pointer rests near an edge.
class ManualCamera : public Component, public IManualCamera {
 public:
  Ref<Camera> cameraToControl;  ///< The object's own, when not set.
  bool allowCameraRotation = true;
  float screenEdgeThresholdPercentage = 0.1f;
  float rotationSpeed = 30;
  float minYaw = -90;
  float maxYaw = 90;
  /// Positive is up.
  float minPitch = -80;
  float maxPitch = 80;

  Ref<Camera> ControlledCamera() const override { return cameraToControl; }
  void SetFixedCameraPosition(Vec3 position) override;
  /// Degrees to the left, right, down and up, from where the camera looks now.
  void SetLimits(float xmin, float xmax, float ymin, float ymax) override;
  void ControlSpeed(float moveSpeed) override { rotationSpeed = moveSpeed; }
  void Rotate(bool canRotate) override { allowCameraRotation = canRotate; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void Capture();

  Vec3 _fixedCameraPosition;
  EdgeBands bands;
  LimitedAim aim;
};

}  // namespace game
