#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// One tile of the map: gray while locked, coloured once unlocked. Parts that are not set are skipped.
class PlaneHandler : public Component {
 public:
  std::vector<Ref<Object>> grayObjects;
  Ref<Object> GrayBase;
  std::vector<Ref<Object>> colorObjects;
  Ref<Object> ColorBase;
  /// The token's stops, in order.
  std::vector<Ref<Object>> characterTargets;
  /// These two together are the saved key.
  std::string planeId = "plane_number";
  std::string IndexNumber;
  /// Of one coloured part. The bases and the gray parts take half of it.
  float popInTime = 0.6f;
  Ref<ParticleSystem> unlockParticles;

  /// Changes only the look. Locking is always instant.
  void SetState(bool unlocked, bool instant);
  void SaveState(bool unlocked) const;
  bool LoadState() const;
  Routine PopGrayOutThenColorIn();

 private:
  struct RestPose {
    Ref<Object> object;
    Vec3 scale = kOne;
    Quat rotation = {};
  };

  void OnCreate() override;

  RestPose RestPoseOf(Ref<Object> object) const;
  void ShowAtRest(Ref<Object> part, bool shown) const;
  /// Each readies its part at once and returns the tween that pops it.
  Tween PopOut(Ref<Object> part);
  Tween PopIn(Ref<Object> part, float duration);

  std::vector<RestPose> restPoses;
  Sequence unlock;
};

}  // namespace game
