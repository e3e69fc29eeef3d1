#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// How one kind of equipment is saved, and what its ad placements are called.
struct LoadoutKind {
  std::string_view placement;
  int (*GetSelected)();
  void (*SetSelected)(int index);
  int (*GetUnlocked)(int index);
  void (*SetUnlocked)(int index);
};

/// One button of a loadout panel. It answers its clicks itself, and unlocks itself when it is free.
class LoadoutItem : public Component {
 public:
  Ref<Image> SelectionStatusImage;
  Ref<Button> button;
  /// Hidden once the item is unlocked.
  Ref<Object> PricePanel;

  const LoadoutKind& Kind() const { return kind; }
  bool IsUnlocked() const { return kind.GetUnlocked(Index()) == 1; }
  void Unlock();

  virtual int Index() const = 0;
  virtual Ref<Object> Model() const = 0;

 protected:
  explicit LoadoutItem(const LoadoutKind& kind) : kind(kind) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  virtual bool IsFree() const = 0;
  virtual void SelectOnPanel() = 0;
  void OnClick();

  const LoadoutKind& kind;
};

/// What the weapon and scanner panels share: any item can be previewed, an unlocked one becomes the saved
/// selection, and a rewarded ad unlocks the rest.
class LoadoutPanel : public Component {
 public:
  Sprite SelectedSprite;
  Sprite NotSelectedSprite;
  Sprite LockedSprite;
  /// Only ever hidden: items cost no cash. Optional.
  Ref<Object> UnlockButton;
  Ref<Object> AdUnlockButton;

  Ref<LoadoutItem> CurrentItem() const { return current; }

 protected:
  void Select(LoadoutItem& item);
  void OfferAdForCurrentItem();

 private:
  virtual void ShowModel(Object& model) = 0;
  virtual void OnItemUnlocked(LoadoutItem& /*item*/) {}

  void Equip(LoadoutItem& item);
  void OnAdFinished(bool granted);

  Ref<LoadoutItem> current;
};

}  // namespace game
