#pragma once

#include <string>
#include <vector>

namespace content {

/// How the screens present a tool.
struct CatalogueItem {
  std::string name;
  std::string sprite;
  /// Only shown: an ad unlocks the item. 0 makes it the player's from the start.
  int price = 0;
};

/// The tools, by the index under which they are saved.
struct Catalogue {
  std::vector<CatalogueItem> weapons;
  std::vector<CatalogueItem> scanners;
};

/// Reads assets/config/loadout.json. Throws `AssetError`.
Catalogue ReadCatalogue();

/// A damaged save may name a tool that there is not; the first one stands in for it.
const CatalogueItem& ItemAt(const std::vector<CatalogueItem>& items, int index);

}  // namespace content
