/*
 * Emits at a steady rate while playing, then moves every particle in flight towards a destination
 * that is read afresh each frame, the screen's centre if there is no camera or target.
 */
#include "engine/ui/ui_particles.h"

#include "engine/base/random.h"
#include "engine/device/display.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/clock.h"

namespace engine {

void UiParticles::Play() {
  if (!std::exchange(playing, true)) untilNext = 0;
}

void UiParticles::OnFrame() {
  if (playing) Emit();
  if (particles.empty()) return;
  const Vec2 from = Host().Position();
  const Vec2 to = Destination();
  for (Particle& particle : particles) {
    const float t = particle.progress += Time::Delta() / flightTime;
    // The bend is nil at both ends and full halfway: at t = 0.25 the factor is 0.75.
    particle.position = Lerp(from, to, t) + particle.bend * (4 * t * (1 - t));
  }
  // One at a time, since a handler may clear the rest.
  while (!particles.empty() && particles.front().progress >= 1) {
    particles.erase(particles.begin());
    onArrival.Raise();
  }
}

void UiParticles::OnDisable() {
  Stop();
  Clear();
}

void UiParticles::Emit() {
  // Time owed carries over: at 10 per second, 0.25 s from zero emits three and leaves 0.05.
  for (untilNext -= Time::Delta(); untilNext < 0; untilNext += 1 / perSecond) {
    const float side = Random().Range(-1, 1);
    particles.push_back({.bend = {side * spread, 0}, .spin = side * 360});
  }
}

Vec2 UiParticles::Destination() const {
  const Camera* camera = ScreenCamera();
  return camera && attractorTarget ? Vec2(camera->WorldToScreen(attractorTarget->Position()))
                                   : Screen::Center();
}

}  // namespace engine
