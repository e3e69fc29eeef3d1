/*
 * Simulates short-lived particles and hands them to the renderer as billboards. Play sets up the
 * emission, OnLateFrame then moves the living particles and adds new ones each frame, and Draw
 * works out size, angle and opacity from a particle's age alone. `owed` links the frames: it holds
 * the particles due but not yet made, including fractions.
 */
#include "engine/graphics/particle_system.h"

#include <limits>

#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr size_t kMaxParticles = 512;
constexpr float kLeastShare = 2.0f / 3;
constexpr float kGrowSeconds = 0.06f;
constexpr float kFadeShare = 0.25f;
constexpr int kPrewarmSteps = 40;

}  // namespace

void ParticleSystem::Play() {
  // A stream of its own, so that retuning an effect does not change how a game unfolds.
  random = RandomStream(Random().Index(std::numeric_limits<int>::max()));
  emitting = true;
  elapsed = 0;
  // The burst is simply owed from the start, so the next Emit releases it.
  owed = static_cast<float>(style.burst);
  // Roughly how many particles steady emission keeps alive, so that the list seldom has to grow: a
  // rate of 20 and a lifetime of 2 seconds need a little over 40.
  const auto steady = static_cast<size_t>(style.rate * (style.lifetime + Time::kLongestFrame));
  particles.reserve(std::min(kMaxParticles, style.burst + steady + 1));
  isCold = style.prewarm;
}

void ParticleSystem::Draw(Billboards& billboards) const {
  for (const Particle& particle : particles) {
    const float progress = particle.age / particle.lifetime;
    const float angle = particle.spin * (particle.age + particle.lifetime);
    // Squaring the progress holds back the change: at half its life a particle is a quarter of the
    // way to its end size.
    Vec2 size(Lerp(style.startSize, style.endSize, progress * progress) * particle.scale);
    // Starts at 40 percent of the size and is full after 0.036 seconds.
    size *= Clamp01(0.4f + particle.age / kGrowSeconds);
    if (style.shape == ParticleShape::Square) size.y *= std::cos(glm::radians(angle * 2));
    // Opaque for the first three quarters of its life, then fading: at a progress of 0.9 the
    // factor is 0.4.
    const float alpha = particle.color.a * Clamp01((1 - progress) / kFadeShare);
    billboards.Add(style.shape, particle.position, size, angle, particle.color.WithAlpha(alpha), style.lead);
  }
}

void ParticleSystem::OnEnable() {
  Effect::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Effect::OnDisable();
  Stop();
  particles.clear();
}

// Late, so that a pooled effect can be switched on first and put in its place afterwards.
void ParticleSystem::OnLateFrame() {
  if (!IsPlaying()) return;
  if (std::exchange(isCold, false)) Prewarm();
  // Moving before emitting lets new particles be drawn where they start. Prewarm does the reverse,
  // as its particles must age.
  Advance(Time::Delta());
  if (emitting) Emit(Time::Delta());
  if (deactivateWhenDone && !IsPlaying()) Host().SetActive(false);
}

void ParticleSystem::Prewarm() {
  // Plays through one lifetime in equal steps, ending early if emission does.
  for (int step = 0; step < kPrewarmSteps && emitting; ++step) {
    Emit(style.lifetime / kPrewarmSteps);
    Advance(style.lifetime / kPrewarmSteps);
  }
}

void ParticleSystem::Advance(float seconds) {
  // Exponential drag slows particles equally at any frame rate: two half steps multiply to the
  // same factor as one whole step.
  const float kept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - kUp * (style.gravity * seconds)) * kept;
    particle.position += particle.velocity * seconds;
  }
  // Leaves only particles younger than their lifetime, so progress stays below 1 in Draw.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  // Cuts the last step short, so that no particles are owed for time past the duration.
  if (style.duration > 0) seconds = std::min(seconds, style.duration - elapsed);
  elapsed += seconds;
  for (owed += style.rate * seconds; owed >= 1 && particles.size() < kMaxParticles; --owed) {
    particles.push_back(NewParticle());
  }
  // Drops whole particles the limit kept from being made but keeps the fraction: 3.4 becomes 0.4.
  owed -= std::floor(owed);
  // Without a rate there is only the burst, so one call is enough.
  if (style.rate <= 0 || (style.duration > 0 && elapsed >= style.duration)) Stop();
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  // One random point gives both the offset and the direction of flight, so particles move away
  // from the centre.
  const Vec3 outwards = random.InsideUnitSphere();
  const Quat axes = Host().Rotation();
  Particle particle;
  particle.position = Host().Position() + axes * (outwards * style.spread);
  particle.velocity =
      axes * (Normalized(outwards) * style.speed + style.velocity) * random.Range(kLeastShare, 1);
  if (!style.colors.empty())
    particle.color = style.colors[random.Index(static_cast<int>(style.colors.size()))];
  // The lower bound keeps Draw from dividing by zero when the style's lifetime is 0.
  particle.lifetime = std::max(style.lifetime * random.Range(kLeastShare, 1), 0.001f);
  particle.scale = random.Range(kLeastShare, 1);
  particle.spin = random.Range(-style.spin, style.spin);
  return particle;
}

}  // namespace engine
