/*
 * Turns raw data fields into points, paths, turns, scales, bounded numbers and checked names for
 * the readers of level content. Names keeps one map from each declared name to its kind, and a
 * reference is checked against what the map holds at that moment. A name must therefore be
 * declared before anything refers to it.
 */
#include "content/levels/fields.h"

namespace content {
namespace {

constexpr float kLongestTime = 3600;
constexpr float kSlowest = 0.1f;
constexpr float kFastest = 100;

std::string Describe(NameKind kind) {
  constexpr const char* kDescriptions[] = {"a prop", "an actor", "a thief", "an earlier cut-scene"};
  // The kind is the index, so this list must keep the order of NameKind: Thief is 2 and gives "a
  // thief".
  return kDescriptions[static_cast<int>(kind)];
}

}  // namespace

Vec3 ReadPoint(const Data& data, float height) {
  // Only a list of two is a position on the plan: [3, 5] at height 1 becomes (3, 1, 5).
  if (data.Items().size() != 2) return data.As<Vec3>();
  const Vec2 onPlan = data.As<Vec2>();
  return {onPlan.x, height, onPlan.y};
}

std::vector<Vec3> ReadPath(const Data& entry, std::string_view field, float height) {
  std::vector<Vec3> points;
  for (const Data& point : entry.Items(field)) points.push_back(ReadPoint(point, height));
  return points;
}

Quat ReadTurn(const Data& data) { return Euler(data.IsNumber() ? kUp * data.As<float>() : data.As<Vec3>()); }

Vec3 ReadScale(const Data& data) { return data.IsNumber() ? Vec3(data.As<float>()) : data.As<Vec3>(); }

float ReadSeconds(const Data& entry, std::string_view field, float fallback) {
  return entry.Get(field, fallback, 0.0f, kLongestTime);
}

float ReadSpeed(const Data& entry, std::string_view field, float fallback) {
  return entry.Get(field, fallback, kSlowest, kFastest);
}

std::string Names::Declare(const Data& entry, NameKind kind) {
  std::string name = entry.Get<std::string>("name", "");
  // Unnamed entries are not recorded, so there may be several. A repeated name fails even for
  // another kind, since the map's key is the name alone.
  if (!name.empty() && !kinds.emplace(name, kind).second) entry["name"].Fail("is taken");
  return name;
}

std::string Names::Refer(const Data& field, NameKind kind) const {
  if (!Is(field, kind)) field.Fail("must name " + Describe(kind));
  return field.As<std::string>();
}

std::string Names::ReferToThing(const Data& field) const {
  if (!Is(field, NameKind::Prop) && !Is(field, NameKind::Actor)) field.Fail("must name a prop or an actor");
  return field.As<std::string>();
}

bool Names::Is(const Data& field, NameKind kind) const {
  const auto found = kinds.find(field.As<std::string>());
  return found != kinds.end() && found->second == kind;
}

}  // namespace content
