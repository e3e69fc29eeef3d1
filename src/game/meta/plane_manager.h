#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

class PlaneHandler;

/// The stop at which the token last stood.
struct PlayerProgress {
  int lastPlaneIndex = 0;
  int lastTargetIndex = 0;
};

/// The map. Each time it is enabled it unlocks one more plane, across which the token then hops.
class PlaneManager : public Component {
 public:
  static constexpr std::string_view ProgressKey = "PlayerProgress";
  /// From being enabled to the unlock, in unscaled seconds.
  static constexpr float kUnlockDelay = 2;

  /// In map order. Planes and stops that are not set are skipped.
  std::vector<Ref<PlaneHandler>> planes;
  Ref<Object> character;
  Ref<Object> startingPoint;
  /// What the token faces when it rests.
  Ref<Object> lookAtTarget;
  Ref<Object> endPoint;
  float hopHeight = 2;
  /// Up and down again.
  float hopDuration = 0.4f;
  float moveSpeed = 3;
  float checkpointHopHeight = 1.5f;
  float checkpointHopDuration = 0.3f;
  float checkpointRotateAngle = 20;

  /// Shows the saved planes and puts the token on its saved stop.
  void LoadPlanes();
  /// With none left to unlock, the token goes to the end point.
  void UnlockNextPlane();
  void UnlockPlane(int index);
  /// Saves each stop on arrival, unless `planeIndex` is negative, and celebrates on the last.
  void MoveCharacterWithHops(const std::vector<Ref<Object>>& targets, int planeIndex);
  /// Never ends by itself.
  Sequence CreateCelebrationSequence();
  void ResetAllPlanes();

  void SaveProgress(int planeIndex, int targetIndex) const;
  /// Nothing when the record is absent or unreadable.
  std::optional<PlayerProgress> LoadProgress() const;
  void ClearProgress() const;

 private:
  void OnEnable() override;
  void OnFirstFrame() override { LoadPlanes(); }
  void OnDisable() override { FinishMovement(); }

  int PlaneCount() const { return static_cast<int>(planes.size()); }
  Ref<PlaneHandler> ShowUnlockedRun();
  Ref<Object> SavedStop() const;
  void PlaceToken(const Object& stop);
  void TurnToRest();
  void TurnTowards(Vec3 point);
  void AppendLeg(Vec3 to, float length, int planeIndex, int stopIndex);
  void MoveToEndPoint(int planeIndex);
  void FinishMovement();

  Sequence movement;
};

}  // namespace game
