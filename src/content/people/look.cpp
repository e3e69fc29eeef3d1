/*
 * Draws a person's look by narrowing down lists of options. `Dress` joins one group after another,
 * and each may replace options that later picks draw from, so the order of its steps matters. The
 * wishes of a role or of a single person are laid on top after every join. Both entry points
 * differ only in where those wishes come from.
 */
#include "content/people/look.h"

#include <algorithm>
#include <climits>

#include <fmt/core.h>

#include "content/people/wardrobe.h"
#include "engine/base/assets.h"
#include "engine/base/data.h"

namespace content {
namespace {

using namespace engine;

constexpr Color kRouge = Color::Hex(0xFF5A6A);
constexpr float kLongestPhase = 60;

/// Makes one person's decisions. Each has dice of its own, so that forcing a hat leaves the shoes alone.
class Dresser {
 public:
  // This is the one number taken from `random`; every decision is derived from it, so wishes
  // cannot shift what the next person gets.
  Dresser(std::string_view wardrobe, RandomStream& random, Choices wishes)
      : everyone(LoadWardrobe("everyone")),
        local(LoadWardrobe(wardrobe)),
        wishes(std::move(wishes)),
        seed(random.Index(INT_MAX)) {
    Join("");
  }

  /// From now on, what the wardrobes say about that group replaces what they said before.
  void Join(std::string_view group) {
    // The local wardrobe comes second and so overrides the common one. A group that a wardrobe
    // lacks is skipped.
    for (const auto& wardrobe : {everyone, local}) {
      if (const auto found = wardrobe->find(group); found != wardrobe->end()) open.Overlay(found->second);
    }
    // The group just joined may have replaced a wish, so the wishes are laid on top again.
    open.Overlay(wishes);
  }

  // Asking twice gives the same answer while the slot's options stay the same, which lets `Dress`
  // pick "top" and "hat" early and again later. A slot without an entry throws.
  std::string Pick(const std::string& slot) const { return OneOf(open.options.at(slot), slot); }

  Palette PickColors() const {
    Palette palette;
    for (const auto& [name, colors] : open.colors) palette[name] = OneOf(colors, name + " colour");
    // A blush from the wardrobe is kept; otherwise it is the skin moved 30% towards rouge. The
    // skin colour is looked up either way, so it must exist.
    palette.try_emplace("blush", Lerp(palette.at("skin"), kRouge, 0.3f));
    return palette;
  }

  // The name is hashed onto the seed. Seed 5 and "hat" give 5 * 131 + 104 = 759, then 99526, then
  // 13038022. Overflow merely wraps, as the type is unsigned.
  RandomStream Dice(std::string_view decision) const {
    std::uint64_t mixed = seed;
    for (const char letter : decision) mixed = mixed * 131 + letter;
    return RandomStream(mixed);
  }

 private:
  template <class T>
  T OneOf(const std::vector<T>& options, std::string_view decision) const {
    return options[Dice(decision).Index(static_cast<int>(options.size()))];
  }

  std::shared_ptr<const Wardrobe> everyone;
  std::shared_ptr<const Wardrobe> local;
  Choices wishes;
  Choices open;
  int seed;
};

// Names without a piece are skipped, and a piece already worn is not added twice.
void Wear(Look& look, std::string_view slot, std::string_view names) {
  for (const std::string& name : SplitNames(names)) {
    const std::string piece = FindPiece(slot, name);
    if (!piece.empty() && !std::ranges::count(look.models, piece)) look.models.push_back(piece);
  }
}

Look Dress(Dresser dresser) {
  Look look;
  const std::string who = dresser.Pick("who");
  look.isMale = who == "man" || who == "boy";
  dresser.Join(look.isMale ? "male" : "female");
  if (who == "boy" || who == "girl") dresser.Join("child");
  dresser.Join(who);
  dresser.Join(dresser.Pick("top"));
  // The hat is settled before the slots below, so that its group can still change them, the hair
  // for one.
  if (dresser.Pick("hat") != "none") dresser.Join(look.isMale ? "hattedMale" : "hattedFemale");

  const Build build = kBuilds.at(dresser.Pick("build"));
  look.height = build.height;
  look.girth = build.girth;
  look.headSize = build.headSize;
  look.colors = dresser.PickColors();
  look.idle = dresser.Pick("idle");
  look.walk = dresser.Pick("walk");
  look.phase = dresser.Dice("phase").Range(0, kLongestPhase);

  if (!look.isMale) look.models.push_back("people/parts/lashes");
  for (const char* slot : {"top", "legs", "hair", "hat", "features", "extra", "holds"}) {
    Wear(look, slot, dresser.Pick(slot));
  }
  // A pastime brings along the thing of the same name.
  Wear(look, "holds", look.idle);
  return look;
}

}  // namespace

Look DrawLook(std::string_view wardrobe, RandomStream& random, std::string_view role) {
  // No role gives empty wishes, not a missing value, so the error below is only for a role that
  // was not found.
  const auto wishes = role.empty() ? Choices() : FindRole(role);
  if (!wishes) throw AssetError(fmt::format("wardrobes/roles.json: there is no \"{}\"", role));
  return Dress({wardrobe, random, *wishes});
}

Look ReadLook(const Data& person, std::string_view wardrobe, RandomStream& random) {
  const Data* role = person.Find("role");
  auto wishes = role ? FindRole(role->As<std::string>()) : Choices();
  // `role` cannot be null here, since without one the wishes are always present.
  if (!wishes) role->Fail("is not in wardrobes/roles.json");
  wishes->Overlay(ReadChoices(person));
  return Dress({wardrobe, random, *wishes});
}

}  // namespace content
