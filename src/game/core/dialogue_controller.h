#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

enum class BossDialogueType { Boss1, Boss2, Boss3, Boss4, Boss5, Boss6 };

/// Switches the bosses' dialogue boxes.
class DialogueController : public Component {
 public:
  static inline Ref<DialogueController> Instance;

  /// By `BossDialogueType`. Switching one on starts its `DialogueManager`.
  std::vector<Ref<Object>> dialogueBox;

  /// An index that is no box's gets a warning.
  void ShowDialogueBox(int number) { SwitchBox(number, true); }
  void HideDialogueBox(int index) { SwitchBox(index, false); }

 private:
  void OnCreate() override;
  void SwitchBox(int index, bool on);
};

}  // namespace game
