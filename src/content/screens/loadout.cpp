#include "content/screens/loadout.h"

#include <fmt/core.h>

#include "game/ui/loadout.h"
#include "game/ui/smoothclose.h"

namespace content {
namespace {

constexpr float kStageY = 290;
constexpr float kNameY = -215;
constexpr float kTilesY = -420;
constexpr float kUnlockY = -670;

Object& AddTile(Object& row, const Sprite& background, const CatalogueItem& item) {
  const std::string name = fmt::format("Item{}Button", row.ChildCount());
  Image& status = AddImage(row, name, At(kMiddle, {}, NativeSize(background)), background.name);
  MakeLivelyButton(status);
  Object& tile = status.Host();
  AddImage(tile, "Icon", At(kMiddle, {0, 32}, {164, 128}), item.sprite);
  Object& price = AddPanel(tile, "Price", At(kBottom, {0, 50}, {172, 56}), kInk, 28).Host();
  AddLabel(price, "Amount", Stretched({34, 4}, {24, 0}), std::to_string(item.price), 42).outline = 0;
  AddImage(price, "Cash", At(kMiddleLeft, {32, 0}, {60, 48}), "cash");
  AddImage(price, "Lock", At(kMiddle, {68, 166}, {62, 62}), "lock");
  return tile;
}

Object& AddItemName(game::LoadoutPanel& panel, const std::vector<CatalogueItem>& items) {
  const Ref<Label> name = AddLabel(panel.Host(), "ItemName", At(kMiddle, {0, kNameY}, {900, 110}), {}, 88);
  KeepUpToDate(name->Host(), [=, panel = Ref(&panel)] {
    if (const Ref<game::LoadoutItem> item = panel->CurrentItem()) name->text = items[item->Index()].name;
  });
  return name->Host();
}

}  // namespace

Loadout AddLoadout(game::LoadoutPanel& panel, std::string title, const std::vector<CatalogueItem>& items,
                   float metres) {
  Object& screen = panel.Host();
  panel.SelectedSprite = {"tile_chosen"};
  panel.NotSelectedSprite = {"tile_plain"};
  panel.LockedSprite = {"tile_locked"};

  AddRays(screen, At(kMiddle, {0, kStageY}, {1700, 1700}));
  const Showcase showcase = AddShowcase(screen, kStageY, 900, metres);
  Object& ribbon = AddRibbon(screen, "Title", At(kTop, {0, -130}, {470, 150}), std::move(title), kNeutral);
  Object& corner = AddRect(screen, "Corner", kTopLeftButton);
  Button& back = AddIconButton(corner, "BackButton", At(kMiddle, {}, kSquareButton), "back", kDanger);

  Object& row = AddRect(screen, "Items", At(kMiddle, {0, kTilesY}, {}));
  row.Add<Row>().spacing = 12;
  std::vector<Ref<Object>> tiles;
  for (const CatalogueItem& item : items) tiles.push_back(AddTile(row, panel.NotSelectedSprite, item));

  // The button covers the caption for as long as the item is locked.
  Object& footer = AddRect(screen, "Footer", At(kMiddle, {0, kUnlockY}, {}));
  AddLabel(footer, "Equipped", At(kMiddle, {}, {500, 100}), "EQUIPPED", 76, kScan);
  Button& unlock = AddAdButton(footer, "UnlockButton", At(kMiddle, {}, {660, 180}), "UNLOCK FREE");
  unlock.Host().SetActive(false);
  panel.AdUnlockButton = unlock.Host();

  const std::vector<Ref<Object>> closing{showcase.view, ribbon, corner, AddItemName(panel, items),
                                         row,           footer};
  screen.Add<game::RestoreOnShow>().items = closing;
  return {showcase.stage, back, unlock, tiles, closing};
}

void WireTile(game::LoadoutItem& item) {
  const Object& tile = item.Host();
  item.SelectionStatusImage = tile.Get<Image>();
  item.button = tile.Get<Button>();
  item.PricePanel = tile.Find("Price");
}

}  // namespace content
