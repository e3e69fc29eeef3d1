#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class Characters;

/// The player's look around: turns its object towards a held finger, the faster the farther that is from
/// the middle of the screen. Cut-scenes take the control away while they play.
class Rotator : public Component {
 public:
  /// Listened to from each enable on.
  std::vector<Ref<Director>> cinematicDirectors;
  /// Degrees either way from where the player was handed the view.
  float horizontalAngleLimit = 90;
  float verticalAngleLimit = 85;
  /// Degrees a second, at the screen's edge.
  float turnSpeed = 150;
  /// The share of the way from the middle to the edge in which nothing turns.
  float deadZonePercentage = 0.2f;
  bool invertVerticalAxis = false;
  /// How briskly the view eases back when a cut-scene starts.
  float transitionSpeed = 5;

  bool IsPlayerInControl() const { return isPlayerInControl; }
  /// Takes the control away and turns back when no thief is left.
  void changingthings(Ref<Characters> character);
  void ResetToOriginalRotation(float duration, Ease easeType);
  /// Takes the control away and turns back at once.
  void Testererer();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void InitializePlayerControl();
  void OnTimelineStarted(Ref<Director> director);
  void OnTimelineStopped(Ref<Director> director);
  void EaseBack();
  void ProcessInput();
  float BeyondDeadZone(float deflection) const;
  void ApplyPlayerRotation();

  Quat handoffRotation;
  float currentYawOffset = 0;
  float currentPitchOffset = 0;
  bool isPlayerInControl = false;
  bool isTransitioning = false;
};

}  // namespace game
