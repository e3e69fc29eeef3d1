#pragma once

#include <optional>

#include "game/core/level_controller.h"
#include "game/gameplay/characters/bonus_thief.h"
#include "game/gameplay/characters/civilian.h"
#include "game/gameplay/characters/thief.h"

// What is going on in the running game's level. Nothing here changes anything.

namespace playtest {

using namespace engine;

/// Both count from 1, and are 0 while there is no level.
int LevelNumber();
int SegmentNumber();

/// The HUD is up, the tools are in hand, the camera has arrived and a shot would be fired.
bool HasControl();
bool HoldsWeapon();
bool IsDialogueOpen();

/// Of the segment in play, those who have not been hit.
std::vector<Ref<game::Thief>> ThievesAtLarge();
/// Nearest first.
std::vector<Ref<game::BonusThief>> Chasers();
/// Those at whom there is a clear shot.
std::vector<Ref<game::Civilian>> CiviliansInSight();

/// Where the middle of the person is on the screen. Someone behind the camera is far off to that side.
Vec2 ScreenPointOf(const Component& person);
/// A screen point at which a tap would hit this person, and neither the UI nor anything before him.
std::optional<Vec2> ClearShotAt(const Component& person);
/// A screen point at which a press would hit nobody and no UI.
std::optional<Vec2> EmptySpot();

/// The middle of the scanner's glass on the screen.
Vec2 GlassPoint();
/// The scanner is lit and shows the middle of this person.
bool IsUnderScanner(const Component& person);

}  // namespace playtest
