#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

// The moving parts of the scanner models.

/// Sweeps its object from side to side along the world's x axis, at a random pace.
class ScannerMover : public Component {
 public:
  float range = 3;
  float minDuration = 0.5f;
  float maxDuration = 2;

 private:
  void OnFirstFrame() override;
  void MoveToSide();

  Vec3 centerPos;
  bool movingRight = true;
};

/// Runs one green light along a row of yellow ones.
class ScannerColorChanged : public Component {
 public:
  std::vector<Ref<MeshRenderer>> leds;
  float changeInterval = 1;
  float intensity = 5;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void SetAllLEDsWhite();
  void SetLEDGreen(std::size_t index);
  void Light(Ref<MeshRenderer> led, Color color) const;

  float timer = 0;
  std::size_t currentIndex = 0;
};

/// Spins an eye and makes it hop, each with rests between.
class EyeScanner : public Component {
 public:
  Ref<Object> target;  ///< Its own object, when not set.
  float rotationDuration = 4;
  float rotationPause = 3;
  float punchHeight = 1;
  float punchDuration = 0.5f;
  float punchPause = 2;

 private:
  void OnFirstFrame() override;
};

}  // namespace game
