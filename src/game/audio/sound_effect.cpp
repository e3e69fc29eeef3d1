/*
 * Translates between enumerators and their names through two tables in which a name's position is
 * the enumerator's value. Going from value to name is an index, and going back is a search for the
 * position. Both directions therefore depend on the tables having the same order as the enums in
 * the header.
 */
#include "game/audio/sound_effect.h"

#include <algorithm>
#include <array>
#include <span>

namespace game {
namespace {

// A new effect needs its name at the same position here as in the enum.
constexpr auto kEffectNames = std::to_array<std::string_view>({"None",
                                                               "ButtonClick",
                                                               "ScorePoint",
                                                               "Explosion",
                                                               "PowerUpCollected",
                                                               "ItemPickup",
                                                               "NegativeFeedback",
                                                               "PositiveFeedback",
                                                               "GameOverSfx",
                                                               "LevelComplete",
                                                               "CashCount",
                                                               "CashFlow",
                                                               "Whoosh",
                                                               "Electric",
                                                               "ScannerUse",
                                                               "WeaponUse",
                                                               "LevelCompleteSfx",
                                                               "MaleScream",
                                                               "FemaleScream",
                                                               "ElectricScanner",
                                                               "Run",
                                                               "Poof",
                                                               "PoofVictory",
                                                               "IceWeapon",
                                                               "ButtonClickpop",
                                                               "CashCounterMeta",
                                                               "CashCounterChaChing",
                                                               "footstepsSoft",
                                                               "BossTalk",
                                                               "GunUnlock",
                                                               "MetaPopSound",
                                                               "FireWeapon",
                                                               "CartoonWee"});
// Catches a missing or surplus name, 33 being right while CartoonWee is 32, but not two names that
// are swapped. It refers to the last enumerator, so it has to move on to whichever is added after
// that.
static_assert(kEffectNames.size() == static_cast<size_t>(SoundEffect::CartoonWee) + 1);

constexpr auto kTrackNames =
    std::to_array<std::string_view>({"None", "MainMenuTheme", "GameplayMusic", "BossBattle",
                                     "PeacefulAmbiance", "GameOverTune", "CutsceneMusic"});
// The same check for the tracks: CutsceneMusic is 6, so there are 7 names.
static_assert(kTrackNames.size() == static_cast<size_t>(MusicTrack::CutsceneMusic) + 1);

// Taking a span lets one function serve both tables, whose array types differ in length. Enum
// appears only in the result, so callers have to spell it out.
template <class Enum>
std::optional<Enum> Named(std::span<const std::string_view> names, std::string_view name) {
  // The match is exact and minds case: "Explosion" is found at position 3 and becomes the
  // enumerator with value 3, while "explosion" gives nullopt.
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run. A value outside the
// table makes at() throw std::out_of_range.
std::string_view NameOf(SoundEffect sfx) { return kEffectNames.at(static_cast<size_t>(sfx)); }

std::optional<SoundEffect> SoundEffectNamed(std::string_view name) {
  return Named<SoundEffect>(kEffectNames, name);
}

std::optional<MusicTrack> MusicTrackNamed(std::string_view name) {
  return Named<MusicTrack>(kTrackNames, name);
}

}  // namespace game
