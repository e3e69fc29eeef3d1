#pragma once

#include <vector>

#include "game/core/dialogue_controller.h"
#include "game/gameplay/characters/characters.h"
#include "game/gameplay/tools/weapon_type.h"
#include "game/prelude.h"

namespace game {

class UIController;

/// A thief in disguise. When hit he flashes into his real costume, pays and vanishes; a boss stays to
/// have his say and is found only when he runs off.
class Thief : public Characters {
 public:
  /// Raised once for each thief, after the register has counted and dropped him.
  static inline Event<Ref<Thief>> ThiefFound;

  Ref<Object> ParentObject;   ///< All that is seen of him: switched off when he vanishes.
  Ref<Object> VFXSpawnPoint;  ///< Where the cash and the smoke come from.
  /// Nothing of him shows but through the scanner.
  bool isHidden = false;
  Ref<Object> thiefCostume;
  Ref<Object> CasualCostume;
  Ref<Object> Hair;
  Ref<Object> Face;
  Ref<Animator> ThiefAnimator;  ///< Its object is the one that turns and runs.
  /// When another thief is caught.
  bool willDuck = false;
  /// Half a period of the flash.
  float delay = 0.2f;
  std::vector<Ref<Object>> waypoints;
  float moveSpeed = 4;

  /// Wins over `isHidden`.
  bool isBoss = false;
  /// After the shake the close-up is switched off; with this it stays on and only lets go of its targets.
  bool turnOffVCam = false;
  Ref<Object> Crown;
  Ref<Object> Cape;
  Ref<Object> Hat;
  Ref<Object> AngryFace;          ///< Carries an `Animator`.
  Ref<Object> BossVirtualCamera;  ///< Carries a `VirtualCamera` and, to shake, a `CameraNoise`.
  float stopDistance = 0.1f;
  float shakeAmplitude = 2.5f;
  float shakeFrequency = 2;
  float shakeDuration = 0.3f;
  BossDialogueType bossDialogueType = BossDialogueType::Boss1;

  /// Only the first hit reveals him and pays.
  void onHit(WeaponType weapontype);
  bool IsRevealed() const { return revealed; }
  /// Counts him as found, once.
  void OnFound();
  void HandleThieves(Ref<Characters> character);

  Routine BossHit();
  void startSpeaking();
  /// Runs off and is found. Every thief does so when a dialogue ends.
  void StartBossMovement();
  /// With no waypoints he vanishes on the spot.
  void StartWaypointMovement();
  void TurnandRun();

  /// A boss's crown, cape and hat change layer too.
  void SetLayerRecursively(Ref<Object> obj, Layer newLayer);
  /// Shows the real costume to the naked eye.
  void SetDefaultLayer() { SetLayerRecursively(thiefCostume, Layer::Default); }
  /// Both pay, flash between the two objects and end on `toDisable`.
  void PlayTransition(Ref<Object> toEnable, Ref<Object> toDisable, float halfPeriod, int repeatCount);
  void PlayTransitionHidden(Ref<Object> toEnable, Ref<Object> toDisable, float halfPeriod, int repeatCount);
  void TriggerDisappearanceVFX();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  void RevealPlain();
  void RevealHidden();
  void RevealBoss();
  Sequence PayAndFlash(const std::function<void(bool first)>& show, float halfPeriod, int repeatCount);
  void VanishSoon();
  void ShakeCamera();
  void ReleaseCamera();
  void DialogueCompleted() { StartBossMovement(); }
  Routine RunOff();

  RoutineHandle run;
  Ref<SplineFollower> splineFollower;
  Ref<UIController> uiController;
  Ref<CameraNoise> cameraNoise;
  bool revealed = false;
  bool found = false;
};

/// Marks a thief's hiding place for the level's author.
class HiddenThief : public Component {};

}  // namespace game
