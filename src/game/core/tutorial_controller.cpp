#include "game/core/tutorial_controller.h"

#include "engine/animation/director.h"
#include "game/core/singleton.h"
#include "game/core/tutorial_script.h"
#include "game/ui/gameplay_ui_panel.h"

namespace game {

void TutorialController::OnCreate() { BecomeInstanceOrLeave(Instance, this); }

void TutorialController::PlayTutorial() {
  introCutscene->stopped.Add(this, &TutorialController::OnCutsceneStopped);
}

void TutorialController::OnCutsceneStopped() {
  GameplayUiPanel::Instance->ActivateObjectsAfterDelay();
  TutorialObject->SetActive(true);
  // A finished script no longer watches the player, so it could never take its hints away again.
  if (TutorialScript->CurrentStep() != TutorialStep::Complete) TutorialScript->startTutorial();
}

}  // namespace game
