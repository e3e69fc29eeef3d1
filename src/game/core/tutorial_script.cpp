/*
 * Runs the tutorial as a state machine that moves by at most one step a frame. `NextStep` picks
 * the step from the thieves left, the tool in hand and the scanner's height, without changing
 * anything. `TransitionToStep` then switches the panels, the arrow and the glow to match.
 */
#include "game/core/tutorial_script.h"

#include "game/core/game_controller.h"
#include "game/gameplay/characters/thief_manager.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/gameplay/tools/scanner_controller.h"

namespace game {
namespace {

constexpr Color kGlowColor{0, 1, 0, 1};
constexpr float kGlowDuration = 1;

}  // namespace

void TutorialScript::OnFrame() {
  if (!GameController::Instance->EquipableManager->IsActive()) return;
  TransitionToStep(NextStep());
  if (currentStep == TutorialStep::Complete) SetEnabled(false);
}

TutorialStep TutorialScript::NextStep() const {
  using enum TutorialStep;
  // Comes first, so that the last capture ends the tutorial from whatever step it is in.
  if (ThiefManager::RemainingEnemies() <= 0) return Complete;
  const ActiveObject tool = EquipableManager::Instance->activeObject();
  const bool hasScanner = tool == ActiveObject::Scanner;
  const bool hasWeapon = tool == ActiveObject::Weapon;
  const bool lifted = ScannerController::Instance->Host().Position().y > scannerYThreshold;

  // `LiftScanner` is left out, so drawing the weapon there takes two frames: the first goes back
  // to `ShowFindThief`, the second comes here.
  if (hasWeapon && (currentStep == ShowFindThief || currentStep == SelectWeapon)) return ReadyToZap;
  if (currentStep == ShowFindThief && hasScanner) return LiftScanner;
  if (currentStep == LiftScanner && lifted) return SelectWeapon;
  if (currentStep == LiftScanner && !hasScanner) return ShowFindThief;
  if (currentStep == ReadyToZap && hasScanner) return lifted ? SelectWeapon : ShowFindThief;
  return currentStep;
}

void TutorialScript::TransitionToStep(TutorialStep newStep) {
  using enum TutorialStep;
  // Without this return the glow would start over on every frame.
  if (newStep == currentStep) return;
  currentStep = newStep;
  // All hints go off first, so each step below names only what it shows.
  FindThiefPanel->SetActive(false);
  ZapPanel->SetActive(false);
  GameController::Instance->Arrow->SetActive(false);
  StopGlow();

  if (newStep == ShowFindThief || newStep == LiftScanner) FindThiefPanel->SetActive(true);
  if (newStep == SelectWeapon) GameController::Instance->Arrow->SetActive(true);
  if (newStep == ReadyToZap) ZapPanel->SetActive(true);
  if (newStep == LiftScanner || newStep == ReadyToZap) StartGlow();
}

void TutorialScript::StartGlow() {
  outliner->SetEnabled(true);
  outliner->width = outlineGlowValue;
  outliner->color = kGlowColor;
  // Runs from green to white in one second and back in the next, until `StopGlow` kills it.
  Tweens()
      .ColorValue([] { return kGlowColor; }, [this](Color color) { outliner->color = color; }, kWhite,
                  kGlowDuration)
      .With(Ease::Linear)
      .Loops(Tween::kForever, LoopType::Yoyo)
      .Target(outliner);
}

void TutorialScript::StopGlow() {
  outliner->SetEnabled(false);
  // The tween has no end of its own and would go on writing the colour.
  KillTweensOf(outliner);
  outliner->width = 0;
}

}  // namespace game
