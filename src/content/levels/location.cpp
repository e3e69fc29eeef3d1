/*
 * Loads locations and bakes their fixed props, and keeps the results for later levels. Every
 * location read stays in a map by file name, but only one location's chunks are kept at a time.
 */
#include "content/levels/location.h"

#include "engine/base/per_run.h"

namespace content {
namespace {

struct Bake {
  // Shares ownership, so that no new location can take this address while BakedScenery still
  // compares against it.
  std::shared_ptr<const Location> location;
  std::vector<SharedModel> chunks;
};

PerRun<std::map<std::string, std::shared_ptr<const Location>>> locations;
PerRun<Bake> lastBake;

Location ReadLocation(const Data& data) {
  Location location;
  if (const Data* light = data.Find("light")) location.light = ReadLight(*light);
  location.wardrobe = data.Get<std::string>("wardrobe");
  if (!AssetExists("wardrobes/" + location.wardrobe + ".json"))
    data["wardrobe"].Fail("is no file of assets/wardrobes");
  location.props = ReadProps(data, location.names);
  return location;
}

}  // namespace

std::shared_ptr<const Location> LoadLocation(const Data& field) {
  const std::string file = "locations/" + field.As<std::string>() + ".json";
  if (!AssetExists(file)) field.Fail("is no file of assets/locations");
  // Refers to the map's own slot, so the assignment below fills the cache. If reading throws, the
  // slot stays null and the next call tries again.
  std::shared_ptr<const Location>& location = (*locations)[file];
  if (!location) location = std::make_shared<const Location>(Data::ReadAsset(file, ReadLocation));
  return location;
}

const std::vector<SharedModel>& BakedScenery(const std::shared_ptr<const Location>& location) {
  if (lastBake->location != location) lastBake = Bake{location, BakeFixedProps(location->props)};
  return lastBake->chunks;
}

}  // namespace content
