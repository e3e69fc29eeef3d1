/*
 * Runs the choice of equipment for any kind of item. A click, or an item that finds itself saved
 * as the choice, goes through `SelectOnPanel` to `Select`, which clears the former item's mark and
 * model and shows the new one. Unlocked items are saved at once; locked ones are only previewed
 * until an ad is granted.
 */
#include "game/ui/loadout.h"

#include "engine/ui/button.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_manager.h"
#include "game/core/controller.h"

namespace game {
namespace {

constexpr Vec2 kStatusSize{200, 200};

}  // namespace

void LoadoutItem::OnEnable() {
  button->onClick.Add(this, &LoadoutItem::OnClick);
  // Comes before the selection below, so that `Select` finds a free item already unlocked.
  if (IsUnlocked() || IsFree()) Unlock();
  if (kind.GetSelected() == Index()) SelectOnPanel();
}

void LoadoutItem::OnDisable() { button->onClick.Remove(this, &LoadoutItem::OnClick); }

void LoadoutItem::Unlock() {
  kind.SetUnlocked(Index());
  PricePanel->SetActive(false);
}

void LoadoutItem::OnClick() {
  SelectOnPanel();
  VibrationManager::Instance->PlayUIPop();
  AudioController::Instance->PlaySound(SoundEffect::ButtonClickpop);
}

void LoadoutPanel::Select(LoadoutItem& item) {
  // Choosing the current item again passes through here too; `ShowModel` then brings its model
  // back.
  if (current) {
    Image& status = *current->SelectionStatusImage;
    status.sprite = NotSelectedSprite;
    status.Host().Get<Rect>()->size = kStatusSize;
    status.SetNativeSize();
    current->Model()->SetActive(false);
  }
  current = item;
  item.SelectionStatusImage->SetNativeSize();
  ShowModel(*item.Model());
  if (item.IsUnlocked()) {
    Equip(item);
    item.SelectionStatusImage->SetNativeSize();
  } else {
    // The saved selection stays as it was while a locked item is on show.
    AdUnlockButton->SetActive(true);
    SetActiveIfSet(UnlockButton, false);
    item.SelectionStatusImage->sprite = LockedSprite;
  }
}

void LoadoutPanel::Equip(LoadoutItem& item) {
  item.Kind().SetSelected(item.Index());
  item.SelectionStatusImage->sprite = SelectedSprite;
  SetActiveIfSet(UnlockButton, false);
  AdUnlockButton->SetActive(false);
}

void LoadoutPanel::OfferAdForCurrentItem() {
  // Scanner 2, for example, asks for the placement "scanner_2".
  Controller::RewardedVideo({this, &LoadoutPanel::OnAdFinished},
                            fmt::format("{}_{}", current->Kind().placement, current->Index()));
}

void LoadoutPanel::OnAdFinished(bool granted) {
  if (!granted) return;
  current->Unlock();
  Equip(*current);
  OnItemUnlocked(*current);
}

}  // namespace game
