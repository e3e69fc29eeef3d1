#include "content/screens/catalogue.h"

#include <fmt/core.h>

#include "content/tools/tool_models.h"
#include "engine/base/data.h"

namespace content {
namespace {

constexpr int kHighestPrice = 99999;

std::vector<CatalogueItem> ReadItems(const engine::Data& list, int count) {
  if (std::ssize(list.Items()) != count)
    list.Fail(fmt::format("must have {} entries, one for each model", count));
  std::vector<CatalogueItem> items;
  for (const engine::Data& item : list.Items()) {
    items.push_back({item.Get<std::string>("name"), item.Get<std::string>("sprite"),
                     item["price"].InRange(0, kHighestPrice)});
  }
  return items;
}

}  // namespace

Catalogue ReadCatalogue() {
  return engine::Data::ReadAsset("config/loadout.json", [](const engine::Data& data) {
    return Catalogue{ReadItems(data["weapons"], kWeaponCount), ReadItems(data["scanners"], kScannerCount)};
  });
}

const CatalogueItem& ItemAt(const std::vector<CatalogueItem>& items, int index) {
  return index >= 0 && index < std::ssize(items) ? items[index] : items.front();
}

}  // namespace content
