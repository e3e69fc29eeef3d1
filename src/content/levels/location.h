#pragma once

#include "content/levels/prop.h"
#include "engine/graphics/light.h"

namespace content {

/// A place that several levels play in: a file of assets/locations/.
struct Location {
  Light light;
  std::string wardrobe;
  std::vector<PropPlan> props;
  Names names;
};

/// The location that `field` names, read once per run.
std::shared_ptr<const Location> LoadLocation(const Data& field);

/// Its fixed props as chunks. Those of the location asked for last are kept, which makes a reload quick.
const std::vector<SharedModel>& BakedScenery(const std::shared_ptr<const Location>& location);

}  // namespace content
