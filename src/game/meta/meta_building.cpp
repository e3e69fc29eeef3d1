/*
 * Keeps a building's progress as a fraction and turns it into a shader height and into characters
 * thrown off. New work comes in through AddProgress, which raises the fraction, starts the height
 * tween, throws whoever is due, saves, and only then raises the completion events. InitializeState
 * runs on every enabling instead: it reads the store and shows the result at once, without tween
 * or throws. OnCreate has to record the characters' poses before a throw moves them, since
 * ResetBuildingState puts them back there.
 */
#include "game/meta/meta_building.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "engine/graphics/material.h"
#include "engine/physics/rigid_body.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_manager.h"

namespace game {
namespace {

constexpr float kLaunchImpulse = 3;
constexpr float kSidewaysStrength = 1;
constexpr float kCartwheelSpeed = 5;
constexpr float kWeightlessTime = 0.6f;
constexpr float kFlightTime = 3;

// Clears old motion as well, so that a throw starts from rest. Kinematic holds a character in
// place on the building; a throw needs it off, or physics would not carry the body along.
void HoldStill(RigidBody& body, bool kinematic) {
  body.isKinematic = kinematic;
  body.useGravity = false;
  body.velocity = kZero;
  body.angularVelocity = kZero;
}

Routine FallAfterRising(Ref<RigidBody> body) {
  co_await Seconds(kWeightlessTime);
  if (body) body->useGravity = true;
}

Routine VanishAfterFlight(Ref<Object> character) {
  co_await Seconds(kFlightTime);
  SetActiveIfSet(character, false);
}

}  // namespace

void MetaBuilding::OnCreate() {
  for (CharacterConfig& character : charactersOnBuilding) {
    if (!character.characterTransform || !character.characterRigidbody) continue;
    character.characterTransform->SetActive(true);
    character.initialLocalPosition = character.characterTransform->LocalPosition();
    character.initialLocalRotation = character.characterTransform->LocalRotation();
  }
  posesRecorded = true;
  // CheckForDepartures stops at the first threshold not yet reached, which is only right when they
  // ascend.
  if (HasCharacters()) std::sort(departureThresholds.begin(), departureThresholds.end());
}

std::string MetaBuilding::BuildingID() const {
  return fmt::format("Base{}_Building{}", metaBaseIndex, metaBuildingIndex);
}

float MetaBuilding::CurrentProgress() const {
  return progress ? *progress : Prefs().GetFloat(GetProgressKey());
}

int MetaBuilding::FlownOffCount() const {
  if (!HasCharacters()) return 0;
  return flownOffCount ? *flownOffCount : Prefs().GetInt(GetFlownOffCountKey());
}

// With a price of 100, an amount of 5 adds 0.05, so twenty of them fill the building. Rounding may
// leave the sum just short of 1, which the completion bar of 0.998 absorbs. A complete building
// turns further amounts away, so the first-time event is not raised again unless the building is
// reset.
bool MetaBuilding::AddProgress(float amountToAdd) {
  if (IsCompleted()) return false;
  progress = Clamp01(CurrentProgress() + amountToAdd / metaBuildingPrice);
  TweenProgressToShader();
  CheckForDepartures();
  SaveProgress();
  if (!IsCompleted()) return true;

  onBuildingCompleteFirstTime.Raise();
  onBuildingCompleted.Raise();
  if (VibrationManager::Instance) VibrationManager::Instance->PlaySuccessPreset();
  return false;
}

void MetaBuilding::InitializeState() {
  LoadProgress();
  SnapProgressToShader();
  LoadFlownOffCount();
  for (int i = 0; i < std::ssize(charactersOnBuilding); ++i) {
    // Characters leave in list order, so a count of 2 hides entries 0 and 1 and shows the rest.
    SetActiveIfSet(charactersOnBuilding[i].characterTransform, i >= FlownOffCount());
  }
  if (IsCompleted()) onBuildingCompleted.Raise();
}

void MetaBuilding::ResetBuildingState() {
  Prefs().DeleteKey(GetProgressKey());
  if (HasCharacters()) Prefs().DeleteKey(GetFlownOffCountKey());
  Prefs().Flush();
  // The loaded values take precedence over the store, so deleting the keys alone would leave the
  // old progress in force.
  progress = 0;
  flownOffCount = 0;
  SnapProgressToShader();
  // A throw still under way would otherwise hide a character who has just been put back.
  StopAllRoutines();
  for (const CharacterConfig& character : charactersOnBuilding) PutBack(character);
}

void MetaBuilding::PutBack(const CharacterConfig& character) const {
  if (!character.characterTransform) return;
  character.characterTransform->SetActive(true);
  if (posesRecorded) {
    character.characterTransform->SetLocalPosition(character.initialLocalPosition);
    character.characterTransform->SetLocalRotation(character.initialLocalRotation);
  }
  if (character.characterRigidbody) HoldStill(*character.characterRigidbody, true);
}

std::string MetaBuilding::GetProgressKey() const { return "BuildProgress_" + BuildingID(); }

std::string MetaBuilding::GetFlownOffCountKey() const { return "FlownOffCount_" + BuildingID(); }

void MetaBuilding::SaveProgress() const {
  Prefs().SetFloat(GetProgressKey(), CurrentProgress());
  Prefs().Flush();
}

void MetaBuilding::SaveFlownOffCount() const {
  if (!HasCharacters()) return;
  Prefs().SetInt(GetFlownOffCountKey(), FlownOffCount());
  Prefs().Flush();
}

void MetaBuilding::LoadProgress() { progress = Prefs().GetFloat(GetProgressKey()); }

void MetaBuilding::LoadFlownOffCount() {
  if (HasCharacters()) flownOffCount = Prefs().GetInt(GetFlownOffCountKey());
}

void MetaBuilding::SnapProgressToShader() {
  heightTween.Kill();
  SetShaderCutoff(HeightOfProgress());
}

void MetaBuilding::TweenProgressToShader() {
  heightTween.Kill();
  // Starts from the height last set, not from the previous target, so an amount that arrives in
  // mid-tween goes on without a jump.
  heightTween = Tweens().Value(cutoffHeight, HeightOfProgress(), dissolveTweenDuration,
                               [this](float height) { SetShaderCutoff(height); });
}

void MetaBuilding::SetShaderCutoff(float height) {
  static const PropertyId kCutoffHeight = ShaderProperty("_CutoffHeight");
  cutoffHeight = height;
  if (coloredMaterial) coloredMaterial->SetFloat(kCutoffHeight, height);
  if (darkMaterial) darkMaterial->SetFloat(kCutoffHeight, height);
}

// One large step can pass several thresholds, hence the loop. With the default thresholds, one
// character gone and progress at 0.8, entries 1 and 2 leave (0.5 and 0.75), entry 3 stays (0.9)
// and the count becomes 3. A negative stored count is treated as 0.
void MetaBuilding::CheckForDepartures() {
  const auto leavers = std::min(std::ssize(departureThresholds), std::ssize(charactersOnBuilding));
  for (int next = std::max(FlownOffCount(), 0); next < leavers; ++next) {
    if (CurrentProgress() < departureThresholds[next]) break;
    const CharacterConfig& character = charactersOnBuilding[next];
    if (character.characterTransform && character.characterTransform->IsActiveSelf()) {
      FlyOffCharacter(character);
    }
    // Counted even when there was nobody to throw, so an entry with unset parts does not hold up
    // those behind it.
    flownOffCount = next + 1;
    SaveFlownOffCount();
  }
}

void MetaBuilding::FlyOffCharacter(const CharacterConfig& character) {
  if (!character.characterRigidbody) return;
  if (character.characterAnimator) character.characterAnimator->SetTrigger("FlyOff");
  AudioController::Instance->PlaySound(SoundEffect::CartoonWee);
  ThrowAwayCharacter(character, kLaunchImpulse, kSidewaysStrength, kCartwheelSpeed);
}

void MetaBuilding::ThrowAwayCharacter(const CharacterConfig& character, float launchImpulse,
                                      float sidewaysStrength, float cartwheelSpeed) {
  if (!character.characterRigidbody || !character.characterTransform) {
    Log::Warning("Invalid CharacterConfig passed to ThrowAwayCharacter");
    return;
  }
  RigidBody& body = *character.characterRigidbody;
  HoldStill(body, false);
  const float x = Random().Range(-sidewaysStrength, sidewaysStrength);
  const float z = Random().Range(-sidewaysStrength, sidewaysStrength);
  // The upward part is 1 before normalizing and the sideways parts lie within 1 either way, so the
  // throw always rises: at worst 1/√3, about 0.58 of the launch speed. The speed itself is the
  // same in every direction.
  const Vec3 direction = Normalized({x, 1, z});
  body.velocity = direction * launchImpulse;
  body.angularVelocity = character.characterTransform->Forward() * cartwheelSpeed;
  Start(FallAfterRising(body));
  Start(VanishAfterFlight(character.characterTransform));
  Log::Write(LogLevel::Info,
             fmt::format("Threw {} in world dir ({:.2f}, {:.2f}, {:.2f})", character.characterName,
                         direction.x, direction.y, direction.z),
             body.Host().Path());
}

}  // namespace game
