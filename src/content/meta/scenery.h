#pragma once

#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "game/audio/sound_effect.h"

// What the bases and the map have in common.
namespace content {

using namespace engine;

/// Fills the screen while it is active, looking down by `pitch` at `target` from `distance`. A screen that is
/// taller than usual sees more above and below, and no less to the sides.
Object& AddOverlook(Object& parent, Vec3 target, float pitch, float distance);
/// Rippling, out to the horizon, with its surface at that height.
void AddSea(Object& parent, float height);
/// A model whose joints named in assets/animations/diorama.json keep moving.
MeshRenderer& AddLivingModel(Object& object, SharedModel model);
/// One burst on each `Play`, which rises about `reach` metres.
ParticleSystem& AddConfetti(Object& parent, Vec3 position, float reach);
/// Covers `screen` whenever that is shown, and fades away.
void AddFadeIn(Object& screen);
void PlaySound(game::SoundEffect sound);

}  // namespace content
