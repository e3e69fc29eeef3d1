#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Shakes the virtual camera on the same object.
class CameraNoise : public Component {
 public:
  float amplitudeGain = 0;  ///< About that many degrees.
  float frequencyGain = 1;
};

/// A point of view. The one enabled last is live: the `CameraRig` blends to it and then stays with it.
class VirtualCamera : public Component {
 public:
  /// When set, the camera keeps `followOffset` (in that object's axes) from it.
  Ref<Object> follow;
  Vec3 followOffset;
  Ref<Object> lookAt;
  float fieldOfView = 58;
  /// Seconds of game time that the rig takes to come to this camera, or to leave it; 0 cuts.
  float blendDuration = 0;

  /// Its object's pose after following and aiming, without the noise.
  Vec3 FinalPosition() const;
  Quat FinalOrientation() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Moves the `Camera` on its own object to the live virtual camera. With none, the camera stays put.
class CameraRig : public Component {
 private:
  friend void AdvanceCameraRigs();

  struct View {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance();
  void SwitchTo(VirtualCamera& camera);
  Quat Shake();

  Ref<VirtualCamera> live;
  View shown;
  View blendStart;
  float blendDuration = 0;
  float blendTime = 0;
  float noiseTime = 0;
};

void AdvanceCameraRigs();

}  // namespace engine
