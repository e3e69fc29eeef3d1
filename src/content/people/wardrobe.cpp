#include "content/people/wardrobe.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator_controller.h"
#include "engine/base/assets.h"
#include "engine/base/data.h"

namespace content {
namespace {

using namespace engine;

/// Where below models/people/ the pieces of each slot lie.
const std::map<std::string_view, std::string_view> kFolders{
    {"top", "tops"},     {"legs", "legs"},         {"hair", "hair"}, {"hat", "hats"},
    {"extra", "extras"}, {"features", "features"}, {"holds", "held"}};
constexpr std::string_view kOtherSlots[] = {"who", "build", "idle", "walk"};
constexpr std::string_view kWho[] = {"man", "woman", "boy", "girl"};
constexpr std::string_view kGroups[] = {"male", "female",     "child",       "boy",
                                        "girl", "hattedMale", "hattedFemale"};

using Roles = std::map<std::string, Choices, std::less<>>;

AssetCache<Wardrobe> wardrobes;
AssetCache<Roles> roles;

bool IsKnown(std::string_view slot, const std::string& option) {
  if (slot == "who") return std::ranges::count(kWho, option) > 0;
  if (slot == "build") return kBuilds.contains(option);
  if (!kFolders.contains(slot)) return !AnimatorController::Load("person")->FindClips(option).empty();
  return std::ranges::none_of(SplitNames(option), [&](auto& name) { return FindPiece(slot, name).empty(); });
}

/// One value stands for a list of one.
std::span<const Data> Alternatives(const Data& data) {
  const std::span<const Data> items = data.IsList() ? data.Items() : std::span(&data, 1);
  if (items.empty()) data.Fail("must not be empty");
  return items;
}

void ReadSlot(const Data& data, std::string_view slot, Choices& choices) {
  const Data* field = data.Find(slot);
  if (!field) return;
  for (const Data& item : Alternatives(*field)) {
    const auto option = item.As<std::string>();
    if (!IsKnown(slot, option)) item.Fail(fmt::format("there is no \"{}\"", option));
    choices.options[std::string(slot)].push_back(option);
  }
}

Wardrobe ReadWardrobe(const Data& data) {
  Wardrobe wardrobe{{"", ReadChoices(data)}};
  for (const Data& group : data.Fields()) {
    if (!group.IsObject() || group.Key() == "colors") continue;
    if (!std::ranges::count(kGroups, group.Key()) && FindPiece("top", group.Key()).empty()) {
      group.Fail("is neither a kind of person nor a top");
    }
    wardrobe.emplace(group.Key(), ReadChoices(group));
  }
  return wardrobe;
}

Roles ReadRoles(const Data& data) {
  Roles all;
  for (const Data& role : data.Fields()) all.emplace(role.Key(), ReadChoices(role));
  return all;
}

}  // namespace

void Choices::Overlay(const Choices& above) {
  for (const auto& [slot, list] : above.options) options[slot] = list;
  for (const auto& [name, list] : above.colors) colors[name] = list;
}

Choices ReadChoices(const Data& data) {
  Choices choices;
  for (const auto& [slot, folder] : kFolders) ReadSlot(data, slot, choices);
  for (const std::string_view slot : kOtherSlots) ReadSlot(data, slot, choices);
  if (const Data* colors = data.Find("colors")) {
    for (const Data& color : colors->Fields()) {
      for (const Data& item : Alternatives(color)) {
        choices.colors[std::string(color.Key())].push_back(item.As<Color>());
      }
    }
  }
  return choices;
}

std::shared_ptr<const Wardrobe> LoadWardrobe(std::string_view name) {
  return wardrobes.Get(name,
                       [&] { return Data::ReadAsset(fmt::format("wardrobes/{}.json", name), ReadWardrobe); });
}

std::optional<Choices> FindRole(std::string_view name) {
  const auto all = roles.Get("", [] { return Data::ReadAsset("wardrobes/roles.json", ReadRoles); });
  const auto found = all->find(name);
  if (found == all->end()) return {};
  // Roles are for grown-ups, who come to work without their own odds and ends.
  Choices choices{{{"who", {"man", "woman"}}, {"extra", {"none"}}}, {}};
  choices.Overlay(found->second);
  return choices;
}

std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; names != "none" && start <= names.size();) {
    const std::size_t end = std::min(names.find('+', start), names.size());
    parts.emplace_back(names.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string FindPiece(std::string_view slot, std::string_view name) {
  const std::string model = fmt::format("people/{}/{}", kFolders.at(slot), name);
  return AssetExists(fmt::format("models/{}.json", model)) ? model : "";
}

}  // namespace content
