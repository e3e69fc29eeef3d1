/*
 * Types dialogue lines out character by character and moves on by click, Space or a timer. Three
 * routines share the work: opening waits before the first line, typing reveals the current one and
 * autoAdvance times the pause after it. A press completes a line that is still being typed, and
 * otherwise goes to the next.
 */
#include "game/core/dialogue_manager.h"

#include "engine/device/input.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr float kOpeningWait = 1;

}  // namespace

void DialogueManager::OnCreate() {
  SetActiveIfSet(dialoguePanel, false);
  if (!audioSource) audioSource = Host().Get<AudioSource>();
}

void DialogueManager::StartDialogue() {
  if (isDialogueActive || dialogueLines.empty()) return;
  if (charactersPerSecond <= 0) return LogHere(LogLevel::Error, "charactersPerSecond must be above 0");
  opening = Start(Open());
}

Routine DialogueManager::Open() {
  currentLineIndex = 0;
  isDialogueActive = true;
  SetActiveIfSet(dialoguePanel, true);
  OnDialogueStart.Raise();
  co_await Seconds(kOpeningWait);
  ShowLine(currentLineIndex);
}

void DialogueManager::OnFrame() {
  if (!isDialogueActive || !(Input::PointerWentDown() || Input::KeyWentDown(Key::Space))) return;
  // Ignored presses do not restart the cooldown: with 0.2 s, presses at 1.0, 1.1 and 1.25 count as
  // the first and third.
  if (Time::Now() - lastClickTime < clickCooldown) return;
  lastClickTime = Time::Now();
  if (isTyping) return CompleteLine();
  autoAdvance.Stop();
  AdvanceToNextLine();
}

void DialogueManager::ShowLine(int index) {
  typing.Stop();
  autoAdvance.Stop();
  typing = Start(Type(index));
}

Routine DialogueManager::Type(int index) {
  isTyping = true;
  dialogueText->text = dialogueLines[index];
  dialogueText->maxVisibleCharacters = 0;
  const std::u32string characters = dialogueText->Characters();
  for (const char32_t character : characters) {
    ++dialogueText->maxVisibleCharacters;
    if (audioSource && typingSound && character != U' ') audioSource->PlayOneShot(typingSound);
    // At 20 characters per second each one takes 0.05 s, spaces included; StartDialogue has ruled
    // out a rate of zero.
    co_await Seconds(1 / charactersPerSecond);
  }
  isTyping = false;
  StartAutoAdvance();
}

void DialogueManager::CompleteLine() {
  typing.Stop();
  dialogueText->maxVisibleCharacters = Label::kAllCharacters;
  isTyping = false;
  StartAutoAdvance();
}

void DialogueManager::StartAutoAdvance() {
  if (!enableAutoAdvance) return;
  autoAdvance.Stop();
  autoAdvance = Start(AdvanceAfterDelay());
}

Routine DialogueManager::AdvanceAfterDelay() {
  co_await Seconds(autoAdvanceDelay);
  // Leads to stopping autoAdvance, which is this very routine, so it stays the last step.
  AdvanceToNextLine();
}

void DialogueManager::AdvanceToNextLine() {
  if (!isDialogueActive) return;
  if (++currentLineIndex < std::ssize(dialogueLines)) {
    ShowLine(currentLineIndex);
  } else {
    EndDialogue();
  }
}

void DialogueManager::EndDialogue() {
  // An eager player can get through every line before the opening wait is over.
  opening.Stop();
  autoAdvance.Stop();
  isDialogueActive = false;
  SetActiveIfSet(dialoguePanel, false);
  // Raised last, so a handler that calls StartDialogue finds the dialogue inactive.
  OnDialogueComplete.Raise();
}

}  // namespace game
