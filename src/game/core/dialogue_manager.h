#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

/// Types its lines one after another, starting when it is enabled. A press or the Space key finishes the
/// line being typed, or moves on from a finished one.
class DialogueManager : public Component {
 public:
  static inline Event<> OnDialogueStart;
  static inline Event<> OnDialogueComplete;

  Ref<Label> dialogueText;
  Ref<Object> dialoguePanel;  ///< A child: on while the dialogue runs.
  std::vector<std::string> dialogueLines;
  float charactersPerSecond = 20;
  bool enableAutoAdvance = true;
  float autoAdvanceDelay = 2;
  Ref<AudioSource> audioSource;  ///< The object's own, when not set.
  AudioClip typingSound;
  float clickCooldown = 0.5f;

  /// Does nothing while a dialogue runs.
  void StartDialogue();
  bool IsDialogueActive() const { return isDialogueActive; }

 private:
  void OnCreate() override;
  void OnEnable() override { StartDialogue(); }
  void OnFrame() override;

  Routine Open();
  void ShowLine(int index);
  Routine Type(int index);
  void CompleteLine();
  void StartAutoAdvance();
  Routine AdvanceAfterDelay();
  void AdvanceToNextLine();
  void EndDialogue();

  int currentLineIndex = 0;
  bool isDialogueActive = false;
  bool isTyping = false;
  double lastClickTime = 0;
  RoutineHandle opening;
  RoutineHandle typing;
  RoutineHandle autoAdvance;
};

}  // namespace game
