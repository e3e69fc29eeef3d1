/*
 * Shrinks groups of menu objects before another screen opens, and restores them when their screen
 * is shown again. The animated ways out share `ShrinkThen`, whose `closing` sequence carries the
 * follow-up step; starting play kills that sequence and opens the HUD at once.
 */
#include "game/ui/smoothclose.h"

#include "engine/ui/image.h"
#include "game/audio/audio_controller.h"
#include "game/ui/ui_controller.h"

namespace game {
namespace {

constexpr float kPlayCloseDuration = 0.5f;

void ShowMainMenu() { UIController::Instance->ShowPanel(GameState::MainMenu); }

}  // namespace

void Smoothclose::ScaleAllToZero() {
  ShrinkThen(objectToClose, [] { UIController::Instance->OpenPanels(); });
}

void Smoothclose::BacktoMenufromWeapon() { ShrinkThen(WeaponsObjectstoClose, ShowMainMenu); }

void Smoothclose::BacktoMenufromScanner() { ShrinkThen(ScannerObjectstoClose, ShowMainMenu); }

void Smoothclose::ShrinkThen(const std::vector<Ref<Object>>& items, std::function<void()> next) {
  AudioController::Instance->PlaySound(SoundEffect::ButtonClickpop);
  // Drops the former request together with its follow-up, so only the latest one opens a screen.
  closing.Kill();
  const Sequence shrink = Tweens().NewSequence();
  for (const Ref<Object> item : items) {
    if (!item) continue;
    // An older tween would compete with the shrinking for the item's scale.
    KillTweensOf(item);
    shrink.Join(Tweens().Scale(item, kZero, scaleDuration).With(easeType));
  }
  closing = shrink.OnComplete(std::move(next));
}

void Smoothclose::CloseObjects() {
  // Play can be pressed while the menu shrinks away; the loadout must not open over the running level.
  closing.Kill();
  if (fadeImage) Tweens().Fade(fadeImage, 0, kPlayCloseDuration);
  for (const Ref<Object> item : objectToClose) {
    if (!item || !item->IsActiveSelf()) continue;
    // `item` is captured by value because the loop has ended by the time this runs.
    Tweens().Scale(item, kZero, kPlayCloseDuration).OnComplete([item] {
      item->SetActive(false);
      // Restored after the item is switched off, so the jump to full size is not seen.
      item->SetLocalScale(kOne);
    });
  }
  UIController::Instance->ShowPanel(GameState::GameplayHUD);
}

// Undoes a shrink that left items at zero scale, but only for those noted by `OnDisable`.
void RestoreOnShow::OnEnable() {
  for (const Ref<Object> item : shownItems) {
    if (!item) continue;
    KillTweensOf(item);
    item->SetLocalScale(kOne);
    item->SetActive(true);
  }
}

void RestoreOnShow::OnDisable() {
  shownItems = items;
  // Items that were switched off themselves are dropped, so the next showing does not turn them
  // on.
  std::erase_if(shownItems, [](Ref<Object> item) { return !item || !item->IsActiveSelf(); });
}

}  // namespace game
