/*
 * Turns the JSON files of the bases and the map into plain structs. Each reader handles one level
 * of nesting and passes the lists below it to `ReadEach`, so the files are nested just as the
 * structs are. An empty list at any level is an error.
 */
#include "content/meta/plans.h"

#include "engine/base/data.h"

namespace content {
namespace {

using namespace engine;

template <class Read>
auto ReadEach(const Data& list, Read read) {
  // The call inside `decltype` is never run. It names the result type, which works because a list
  // and its items are both `Data`.
  std::vector<decltype(read(list))> results;
  for (const Data& item : list.Items()) results.push_back(read(item));
  // This also rejects a building without squatters.
  if (results.empty()) list.Fail("must not be empty");
  return results;
}

BuildingPlan ReadBuilding(const Data& data) {
  // The struct is filled by position, so this order must follow that of its fields.
  return {data.Get<std::string>("name"),
          data.Get<std::string>("model"),
          data["price"].InRange(5.0f, 10000.0f),
          data.Get<Vec3>("at"),
          data.Get("yaw", 0.0f),
          ReadEach(data["squatters"], [](const Data& spot) { return spot.As<Vec3>(); })};
}

BasePlan ReadBase(const Data& data) {
  return {data.Get<std::string>("name"), data.Get<std::string>("ground"), ReadLight(data["light"]),
          ReadEach(data["buildings"], ReadBuilding)};
}

LandmarkPlan ReadLandmark(const Data& data) {
  return {data.Get<std::string>("model"), data.Get<Vec2>("at"), data.Get("yaw", 0.0f),
          data.Get("scale", 1.0f, 0.01f, 100.0f)};
}

PlanePlan ReadPlane(const Data& data) {
  return {data.Get<std::string>("name"),
          {{"top", data.Get<Color>("top")}, {"side", data.Get<Color>("side")}},
          ReadEach(data["parts"], ReadLandmark)};
}

}  // namespace

std::vector<BasePlan> ReadBasePlans() {
  return Data::ReadAsset("meta/bases.json",
                         [](const Data& data) { return ReadEach(data["bases"], ReadBase); });
}

MapPlan ReadMapPlan() {
  return Data::ReadAsset("meta/map.json", [](const Data& data) {
    return MapPlan{ReadLight(data["light"]), ReadEach(data["planes"], ReadPlane)};
  });
}

}  // namespace content
