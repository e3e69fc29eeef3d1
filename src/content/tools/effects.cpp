/*
 * Describes the visual effects of the tools as prefabs: recipes that build their particles, rays
 * and models when an object is made from them. A beam starts from its weapon type, which `LookOf`
 * turns into a set of colours, strands and sparks, and `BuildBeam` spreads these over the beam and
 * a child at the point of impact. The smoke and the sparkle are bursts that end by switching their
 * object off. The banknote is a plain model, moved by whoever spawns it.
 */
#include "content/tools/effects.h"

#include "engine/graphics/beam.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "game/gameplay/tools/weapon_type.h"

namespace content {
namespace {

using namespace engine;
using enum BeamStrand::Path;
using enum ParticleShape;

// `kTeal` and `kBlue` repeat `kScan` and `kNeutral` from widgets.h, which isn't included here, so
// a change of colour must be made in both.
constexpr Color kTeal = Color::Hex(0x38F2D0), kPink = Color::Hex(0xFF5FD2), kViolet = Color::Hex(0x8A4BFF),
                kRed = Color::Hex(0xFF4326), kOrange = Color::Hex(0xFF8F1F), kGold = Color::Hex(0xFFD83B),
                kBlue = Color::Hex(0x2F8FFF), kFrost = Color::Hex(0xA6ECFF);

/// An effect on a person is drawn over the whole body.
constexpr float kBodyDepth = 0.6f;

// What sets one weapon's beam apart from another's. Sizes, rates and lifetimes that all beams
// share are in `BuildBeam`.
struct BeamLook {
  // Tints the flare at the muzzle, and the flare and the rings at the impact.
  Color glow;
  std::vector<BeamStrand> strands;
  BeamRay::Bolts bolts;
  ParticleShape spark;
  std::vector<Color> sparkColors;
  // Negative values make the sparks rise, as with fire's -9; positive ones make them fall.
  float sparkGravity;
};

// Strands are given as colour, width, path and the path's swing. In each look the first strand is
// the widest and forms the body, with brighter ones inside it.
BeamLook LookOf(game::WeaponType type) {
  using enum game::WeaponType;
  switch (type) {
    case Plasma:
      return {kPink,
              {{kViolet, 0.34f}, {kPink, 0.14f, Spiral, 0.2f}, {kWhite, 0.09f, Spiral, 0.2f}},
              {Glow, kWhite, 0.2f},
              Ring,
              {kPink, kViolet, kWhite},
              0};
    case Fire:
      return {kOrange,
              {{kRed, 0.6f}, {kOrange, 0.4f, Jagged, 0.08f}},
              {Flame, kGold, 0.42f},
              Flame,
              {kRed, kOrange, kGold},
              -9};
    case Electric:
      // The empty braces leave the bolts at their defaults; the three jagged strands carry this
      // look instead.
      return {kGold,
              {{kBlue.WithAlpha(0.55f), 0.5f},
               {kBlue, 0.16f, Jagged, 0.34f},
               {kGold, 0.22f, Jagged, 0.26f},
               {kWhite, 0.12f, Jagged, 0.18f}},
              {},
              Star,
              {kGold, kWhite, kFrost},
              6};
    case Ice:
      return {kFrost, {{kBlue, 0.48f}, {kFrost, 0.22f}}, {Flake, kWhite, 0.27f}, Flake, {kWhite, kFrost}, 5};
    // Leaves the switch for the look at the end, which also serves a value outside the enum, so
    // the function returns something in any case.
    case Laser:
      break;
  }
  return {kTeal,
          {{Color::Hex(0x0FC9B0), 0.38f}, {kTeal, 0.24f}, {kWhite, 0.13f}},
          {Star, kWhite, 0.3f},
          Star,
          {kTeal, kWhite},
          3};
}

// Returns the system so that a caller can set more on it, such as `deactivateWhenDone`.
ParticleSystem& AddParticles(Object& object, ParticleStyle style) {
  auto& particles = object.Add<ParticleSystem>(std::move(style));
  particles.playOnEnable = true;
  return particles;
}

// A steady, slightly flickering glow. At 24 a second and 0.12 s each, about three overlap at a
// time, and the burst of one makes it show from the first moment. Each shrinks to half its size,
// for example from 1.2 to 0.6.
ParticleStyle Flare(Color color, float size, float lead) {
  return {.shape = Glow,
          .colors = {color, kWhite},
          .burst = 1,
          .rate = 24,
          .lifetime = 0.12f,
          .startSize = size,
          .endSize = size / 2,
          .lead = lead};
}

// Puts the ray and a muzzle flare on `beam` itself, and the three impact systems on a child, so
// that they can be placed apart from the muzzle.
void BuildBeam(Object& beam, const BeamLook& look) {
  auto& ray = beam.Add<BeamRay>();
  ray.strands = look.strands;
  ray.bolts = look.bolts;
  AddParticles(beam, Flare(look.glow, 0.36f, 0));

  Object& impact = beam.AddChild("Impact");
  // Links the two halves: it gets the ray and the object that carries the impact particles, so
  // both must exist first.
  auto& sparks = beam.Add<BeamSparks>();
  sparks.ray = ray;
  sparks.impact = impact;
  // At 7 a second and 0.28 s each, about two rings are spreading at once.
  AddParticles(impact, {.shape = Ring,
                        .colors = {look.glow},
                        .burst = 1,
                        .rate = 7,
                        .lifetime = 0.28f,
                        .startSize = 0.7f,
                        .endSize = 1.7f,
                        .lead = kBodyDepth});
  AddParticles(impact, Flare(look.glow, 1.2f, kBodyDepth));
  // A burst of 8 on contact, then about 20 alive at a time (45 a second for 0.45 s). Flames turn
  // slowly because a fast spin would spoil their upright shape.
  AddParticles(impact, {.shape = look.spark,
                        .colors = look.sparkColors,
                        .burst = 8,
                        .rate = 45,
                        .lifetime = 0.45f,
                        .speed = 4.6f,
                        .gravity = look.sparkGravity,
                        .drag = 2,
                        .startSize = 0.36f,
                        .lead = kBodyDepth,
                        .spin = look.spark == Flame ? 30.0f : 300.0f});
}

}  // namespace

// Captures just the type; the look is worked out anew for each beam built.
Prefab Beam(game::WeaponType type) {
  return {"Beam", [type](Object& beam) { BuildBeam(beam, LookOf(type)); }};
}

// Two systems share one object, but the smoke alone switches it off. It lives 0.95 s against the
// stars' 0.6 s, so the stars are done by then. Keep the smoke the longer of the two, or the stars
// will be cut short.
Prefab SmokePuff() {
  return {"Smoke", [](Object& smoke) {
            AddParticles(smoke, {.colors = {kWhite, Color::Hex(0xEEF0FA)},
                                 .burst = 18,
                                 .lifetime = 0.95f,
                                 .spread = {0.3f, 0.8f, 0.3f},
                                 .speed = 2.2f,
                                 .gravity = -2,
                                 .drag = 5,
                                 .startSize = 1.05f,
                                 .endSize = 0.15f,
                                 .lead = kBodyDepth,
                                 .spin = 40})
                .deactivateWhenDone = true;
            AddParticles(smoke, {.shape = Star,
                                 .colors = {kGold, kWhite},
                                 .burst = 10,
                                 .lifetime = 0.6f,
                                 .speed = 6,
                                 .gravity = 3,
                                 .drag = 4,
                                 .startSize = 0.42f,
                                 .lead = kBodyDepth,
                                 .spin = 300});
          }};
}

// The upward velocity of 2 against a gravity of 8 is used up after 0.25 s, so within their 0.7 s
// the stars hop up and then drop.
Prefab CoinSparkle() {
  return {"CoinSparkle", [](Object& sparkle) {
            AddParticles(sparkle, {.shape = Star,
                                   .colors = {kGold},
                                   .burst = 12,
                                   .lifetime = 0.7f,
                                   .speed = 2.5f,
                                   .velocity = {0, 2, 0},
                                   .gravity = 8,
                                   .spin = 200})
                .deactivateWhenDone = true;
          }};
}

Prefab Banknote() {
  return {"Banknote", [](Object& note) {
            // Drawn over the scenery, so that nothing hides it on its way to the counter.
            note.layer = Layer::Hands;
            AddModel(note, LoadModel("tools/banknote"));
          }};
}

}  // namespace content
