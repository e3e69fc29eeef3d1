#pragma once

#include "content/levels/level_plan.h"

namespace game {
class BonusThiefManager;
}

namespace content {

/// Adds a segment's people, who are in sight from the start but take no part until `starter` is switched on:
/// until then no thief is counted, nobody can be shot and nobody reacts to a catch.
void BuildCrowd(Stage& stage, const LevelPlan& level, const SegmentPlan& segment, Object& starter);

/// Adds a segment's chasers to `parent`, and sets them off once `glide` has stopped and the weapon is in
/// hand.
void BuildWave(Object& parent, const SegmentPlan& segment, game::BonusThiefManager& manager, Director& glide);

}  // namespace content
