/*
 * Switches dialogue boxes by their index in the list; one outside it, negative included, changes
 * nothing and is logged.
 */
#include "game/core/dialogue_controller.h"

#include "game/core/singleton.h"

namespace game {

void DialogueController::OnCreate() { BecomeInstanceOrLeave(Instance, this); }

void DialogueController::SwitchBox(int index, bool on) {
  if (index >= 0 && index < std::ssize(dialogueBox)) {
    dialogueBox[index]->SetActive(on);
  } else {
    Log::Warning("DialogueController: Invalid dialogue box index {}", index);
  }
}

}  // namespace game
