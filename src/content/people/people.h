#pragma once

#include "content/people/look.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace game {
class BonusThief;
class Civilian;
class Thief;
}  // namespace game

// Each builder adds one child to `parent`, which must still be under construction. That child stands on its
// origin, faces +z and carries the animator and any game component, tag and collider. Place it, and put any
// `SplineFollower` on it: people walk or run by themselves whenever they are moved.
namespace content {

/// The caller sets `waypoints`, `loopDuck` and `manualRun`.
game::Civilian& BuildCivilian(engine::Object& parent, const Look& look);

/// Looks and idles just as a civilian of that look would. The caller sets `willDuck` and `waypoints`.
game::Thief& BuildThief(engine::Object& parent, const Look& disguise);

/// Has no disguise, and shows only under the scanner until a hit makes him leap out. He crouches within
/// 0.9 m across and 1.3 m up, unless `idle` names another clip.
game::Thief& BuildHiddenThief(engine::Object& parent, const Look& look, std::string_view idle = "lurk");

/// `boss` is "king", "pirate", "baron", "ringmaster", "frost" or "pharaoh". The caller sets `waypoints`,
/// `BossVirtualCamera` and `bossDialogueType`. His face is 1.4 m up.
game::Thief& BuildBoss(engine::Object& parent, const Look& disguise, std::string_view boss);

/// A thief in his true colours. The caller sets `manager`, `chaseWaypoints` and `chaseSpeed`.
game::BonusThief& BuildChaser(engine::Object& parent, const Look& look);

/// Somebody whom no rule knows and no shot meets.
struct Figure {
  engine::Ref<engine::Object> root;
  /// `SetClips("Idle", "cheer")` changes what they are doing.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> clothes;  ///< Empty on a figure that is only ever a thief.
  engine::Ref<engine::Object> costume;  ///< The thief's; empty on one who never is.
};

/// A bystander: the scanner shows a skeleton.
Figure BuildExtra(engine::Object& parent, const Look& look);

// The figures below stay on their parent's layer.

/// A thief for cut-scenes, or a `boss`, with `costume` on and `clothes` off: switch both to disguise him.
Figure BuildActor(engine::Object& parent, const Look& disguise, std::string_view boss = {});

/// The player's detective, for the menu and as the map's token.
Figure BuildDetective(engine::Object& parent, std::string_view idle = "breathe");

/// The thief that a weapon is shown off on: he has a collider, and answers to "Fall" and "Reset".
Figure BuildDummy(engine::Object& parent);

/// A thief who loiters on a base and flails on "FlyOff". The caller adds collider and body.
Figure BuildSquatter(engine::Object& parent, engine::RandomStream& random);

}  // namespace content
