#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

// Small components that make the rest of a level answer to a shot.

class Characters;
class Civilian;
class Thief;

/// Switches an object off when any thief is caught.
class ThiefKilledEvent : public Component {
 public:
  Ref<Object> objectToTurnOff;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void TurnOff() { objectToTurnOff->SetActive(false); }
};

/// Sends one civilian running, safe from shots, when one thief is caught.
class CivilianRunController : public Component {
 public:
  Ref<Thief> thief;
  Ref<Civilian> civilian;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnThiefKilled(Ref<Characters> character);
};

/// Stops its followers when a thief is caught or a civilian killed.
class SplineHandler : public Component {
 public:
  std::vector<Ref<SplineFollower>> splineFollowers;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StopAll();
};

/// Stops its follower when a civilian is killed.
class SplineTracker : public Component {
 public:
  Ref<SplineFollower> _follower;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Stop();
};

/// Silences a sound once its follower is disabled.
class SplineSoundTracker : public Component {
 public:
  Ref<Component> splineFollower;
  Ref<AudioSource> audioSource;

 private:
  void OnFrame() override;
};

}  // namespace game
