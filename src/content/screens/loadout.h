#pragma once

#include "content/screens/panels.h"
#include "content/screens/showcase.h"

namespace game {
class LoadoutItem;
class LoadoutPanel;
}  // namespace game

namespace content {

/// What the weapon and scanner screens have in common: all but the models and the items' own components.
struct Loadout {
  Object& stage;
  Button& back;
  Button& unlock;
  std::vector<Ref<Object>> tiles;  ///< One for each item.
  /// What shrinks away when the screen is left.
  std::vector<Ref<Object>> closingItems;
};

/// Fills the screen that carries `panel`, and wires that. `metres` is how much of the stage is seen.
Loadout AddLoadout(game::LoadoutPanel& panel, std::string title, const std::vector<CatalogueItem>& items,
                   float metres);

/// Wires `item` to the tile that carries it.
void WireTile(game::LoadoutItem& item);

}  // namespace content
