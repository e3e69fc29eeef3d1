/*
 * Sets the whole text at once and then raises the label's count of visible characters one by one.
 */
#include "game/core/tween_typewriter.h"

#include "engine/base/random.h"
#include "engine/ui/label.h"

namespace game {

void TweenTypewriter::OnCreate() { tmproText = Host().Get<Label>(); }

void TweenTypewriter::Run(std::string textToType) {
  if (charactersPerSecond <= 0) return LogHere(LogLevel::Error, "charactersPerSecond must be above 0");
  // Two routines at work would both raise the same count.
  typing.Stop();
  fullText = std::move(textToType);
  typing = Start(Type());
}

Routine TweenTypewriter::Type() {
  tmproText->text = fullText;
  tmproText->maxVisibleCharacters = 0;
  co_await NextFrame();
  for (std::size_t left = tmproText->Characters().size(); left > 0; --left) {
    ++tmproText->maxVisibleCharacters;
    if (audioSource && typingSound) audioSource->PlayOneShot(typingSound);
    const float pace = Random().Range(1 - speedVariance, 1 + speedVariance);
    // At 20 characters per second and a variance of 0.5, a wait lasts 0.025 to 0.075 seconds. A
    // variance above 1 can make `pace` negative, hence the floor of 0.
    co_await Seconds(std::max(pace / charactersPerSecond, 0.0f));
  }
}

void TweenTypewriter::Complete() {
  if (!IsRunning()) return;
  typing.Stop();
  tmproText->maxVisibleCharacters = Label::kAllCharacters;
}

void TweenTypewriter::Stop() {
  typing.Stop();
  tmproText->text.clear();
}

}  // namespace game
