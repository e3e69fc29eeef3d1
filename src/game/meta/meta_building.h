#pragma once

#include <optional>

#include "game/prelude.h"

namespace engine {
class RigidBody;
struct Material;
}  // namespace engine

namespace game {

/// Someone who stands on a building until the work throws him off.
struct CharacterConfig {
  Ref<Object> characterTransform;
  Ref<RigidBody> characterRigidbody;
  Ref<Animator> characterAnimator;
  std::string characterName;
  /// Recorded when the building is created.
  Vec3 initialLocalPosition = kZero;
  Quat initialLocalRotation = {};
};

/// One building of a base: its saved progress, shown as a cut-off height, and the characters who leave it
/// as it rises. One that has never been active answers and saves by its stored state.
class MetaBuilding : public Component {
 public:
  /// These two name the saved state, which buildings with the same pair share.
  int metaBaseIndex = 0;
  int metaBuildingIndex = 0;
  /// The amount that makes the whole building.
  float metaBuildingPrice = 100;
  float minHeight = 0;
  float maxHeight = 20;
  float dissolveTweenDuration = 0.2f;
  std::shared_ptr<Material> coloredMaterial;
  std::shared_ptr<Material> darkMaterial;
  /// What the build panel aims its coins at and pulses.
  Ref<Object> visualsTarget;
  Ref<Object> silhouetteTarget;
  /// In the order in which they leave. One who has no threshold stays for good.
  std::vector<CharacterConfig> charactersOnBuilding;
  std::vector<float> departureThresholds{0.25f, 0.5f, 0.75f, 0.9f};

  Event<> onBuildingCompleteFirstTime;
  /// Also raised by every later load of the finished building.
  Event<> onBuildingCompleted;

  std::string BuildingID() const;
  /// From 0 to 1.
  float CurrentProgress() const;
  bool IsCompleted() const { return CurrentProgress() >= kCompleteProgress; }
  int FlownOffCount() const;

  /// True when the building took the amount and is still unfinished.
  bool AddProgress(float amountToAdd);
  /// Reloads the saved state and shows it.
  void InitializeState();
  /// Erases the saved state and puts the characters back.
  void ResetBuildingState();

  std::string GetProgressKey() const;
  std::string GetFlownOffCountKey() const;
  void SaveProgress() const;
  void SaveFlownOffCount() const;
  void LoadProgress();
  void LoadFlownOffCount();

  void SnapProgressToShader();
  void TweenProgressToShader();
  void SetShaderCutoff(float height);

  /// Throws off everyone whose threshold has been reached.
  void CheckForDepartures();
  void FlyOffCharacter(const CharacterConfig& character);
  void ThrowAwayCharacter(const CharacterConfig& character, float launchImpulse, float sidewaysStrength,
                          float cartwheelSpeed);

 private:
  static constexpr float kCompleteProgress = 0.998f;

  void OnCreate() override;
  void OnEnable() override { InitializeState(); }

  bool HasCharacters() const { return !charactersOnBuilding.empty(); }
  float HeightOfProgress() const { return Lerp(minHeight, maxHeight, CurrentProgress()); }
  void PutBack(const CharacterConfig& character) const;

  /// Both are empty until loaded.
  std::optional<float> progress;
  std::optional<int> flownOffCount;
  bool posesRecorded = false;
  float cutoffHeight = 0;
  Tween heightTween;
};

}  // namespace game
