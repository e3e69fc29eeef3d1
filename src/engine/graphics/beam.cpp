/*
 * Measures a beam against the colliders each late frame, then draws it as ribbons and racing
 * shapes out of its age, length and strength. `OnLateFrame` alone advances those three, and
 * drawing only reads them, so a frame can be drawn again with the same result. The sparks
 * component follows the ray's end and moves the impact object there.
 */
#include "engine/graphics/beam.h"

#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr LayerMask kTargets = kWorldLayers | MaskOf(Layer::Showcase);
constexpr float kFadeSeconds = 0.18f;
constexpr float kMuzzleShare = 0.22f;
constexpr int kStrandPoints = 40;
constexpr float kSpiralTurns = 5;
constexpr float kSpiralSpeed = 30;
constexpr float kCracklesPerSecond = 20;
constexpr int kBolts = 12;
constexpr float kBoltTripsPerSecond = 2.5f;
constexpr float kBoltSpin = 400;
/// Keeps the sparks in front of the body whose collider was hit.
constexpr float kImpactGap = 0.25f;

/// Crowds even steps towards the muzzle, where perspective spreads them out again.
float Foreshortened(float step) { return step * (0.2f + 0.8f * step); }

}  // namespace

void BeamRay::OnLateFrame() {
  age += Time::Delta();
  if (fading) {
    // Falls from 1 to 0 in 0.18 seconds, during which the length stays as it was. At 0 `Draw`
    // skips the beam.
    strength = std::max(0.0f, strength - Time::Delta() / kFadeSeconds);
  } else if (const auto hit = Raycast({Host().Position(), Host().Forward()}, maxLength, kTargets)) {
    length = hit->distance;
  } else if (length == 0) {
    // Used only until the first hit; a later miss keeps the last length, so the beam does not
    // flash out to its full reach.
    length = maxLength;
  }
}

void BeamRay::Draw(Billboards& billboards) const {
  if (strength == 0 || length == 0) return;
  for (int index = 0; index < std::ssize(strands); ++index) DrawStrand(billboards, index);
  if (bolts.size > 0) DrawBolts(billboards);
}

void BeamRay::DrawStrand(Billboards& billboards, int index) const {
  const BeamStrand& strand = strands[index];
  // The seed changes 20 times a second, so a jagged shape holds for 0.05 seconds. Multiplying by
  // the number of strands keeps their seeds apart: with three strands, step 4 gives 12, 13 and 14.
  RandomStream crackle(static_cast<std::uint64_t>(age * kCracklesPerSecond) * strands.size() + index);
  const bool jagged = strand.path == BeamStrand::Path::Jagged;
  // At least two points are needed, as the step divides by `count` - 1. A jagged strand gets 40 /
  // 3 = 13.
  const int count = strand.path == BeamStrand::Path::Straight ? 2
                    : jagged                                  ? kStrandPoints / 3
                                                              : kStrandPoints;
  std::array<Vec3, kStrandPoints> points;
  for (int i = 0; i < count; ++i) {
    const float step = static_cast<float>(i) / (count - 1), along = Foreshortened(step);
    // Five full turns along the beam, spinning with age. Each index adds half a turn, so two
    // spiral strands wind around opposite sides.
    const float angle = (step * kSpiralTurns * 2 + index) * kPi - age * kSpiralSpeed;
    const Vec2 stray = jagged ? Vec2(crackle.InsideUnitSphere()) : Vec2(std::cos(angle), std::sin(angle));
    // Both ends are pinned to the axis. A straight strand has no other points, so its stray and
    // sway have no effect.
    const float reach = i == 0 || i == count - 1 ? 0 : strand.sway * Lerp(kMuzzleShare, 1.0f, along);
    points[i] = Host().Position() + Host().Rotation() * Vec3(stray * reach, along * length);
  }
  // Flickers by 15 percent either way and thins out as the beam fades: a width of 0.1 swings
  // between 0.085 and 0.115 at full strength.
  const float width = strand.width * strength * (1 + 0.15f * std::sin(age * 50));
  billboards.AddRibbon(std::span(points).first(count), width * kMuzzleShare, width, strand.color);
}

void BeamRay::DrawBolts(Billboards& billboards) const {
  for (int i = 0; i < kBolts; ++i) {
    // The bolts are spaced a twelfth of a trip apart and start again at the muzzle every 0.4
    // seconds. At age 0, bolt 6 has step 0.5 and sits at 0.5 * (0.2 + 0.4) = 0.3 of the length.
    const float along = Foreshortened(glm::fract(age * kBoltTripsPerSecond + static_cast<float>(i) / kBolts));
    const float size = bolts.size * strength * Lerp(kMuzzleShare, 1.0f, along);
    // Adding the index gives neighbouring bolts different angles while they spin at the same rate.
    billboards.Add(bolts.shape, Lerp(Host().Position(), End(), along), Vec2(size), (age + i) * kBoltSpin,
                   bolts.color);
  }
}

void BeamSparks::PrepareToDisable() {
  for (const Ref<ParticleSystem> sparks : Host().GetAllInChildren<ParticleSystem>()) sparks->Stop();
}

void BeamSparks::OnLateFrame() {
  // Either object may be gone or unset, and then the impact stays where it is.
  if (ray && impact) impact->SetPosition(ray->End() - Host().Forward() * kImpactGap);
}

}  // namespace engine
