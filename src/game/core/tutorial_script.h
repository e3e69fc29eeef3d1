#pragma once

#include "engine/graphics/outline.h"
#include "game/prelude.h"

namespace game {

enum class TutorialStep { None, ShowFindThief, LiftScanner, SelectWeapon, ReadyToZap, Complete };

/// Shows the hint that fits the tool in hand, until no thief is left.
class TutorialScript : public Component {
 public:
  Ref<Object> FindThiefPanel;
  Ref<Object> ZapPanel;
  Ref<Outline> outliner;
  float outlineGlowValue = 10;
  /// The world height above which the scanner counts as lifted.
  float scannerYThreshold = 0.55f;

  void startTutorial() { TransitionToStep(TutorialStep::ShowFindThief); }
  TutorialStep CurrentStep() const { return currentStep; }

 private:
  void OnFrame() override;

  TutorialStep NextStep() const;
  void TransitionToStep(TutorialStep newStep);
  void StartGlow();
  void StopGlow();

  TutorialStep currentStep = TutorialStep::None;
};

}  // namespace game
