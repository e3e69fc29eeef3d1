/*
 * Plays vibration patterns as a routine that starts each pulse and waits it out on the unscaled
 * clock. Starting a pattern stops the previous routine, so only one drives the motor. Until
 * Initialize is called in a run, Motor() gives null and patterns pass their time without a buzz.
 */
#include "engine/audio/haptics.h"

#include <optional>

#include "engine/audio/rumble.h"
#include "engine/base/per_run.h"
#include "engine/device/platform.h"
#include "engine/scene/routine.h"

namespace engine {
namespace {

struct State {
  bool isInitialized = false;
  std::optional<HapticPreset> fallback;
  RoutineHandle playback;
};

PerRun<State> state;

Rumble* Motor() { return state->isInitialized ? ThisPlatform().rumble : nullptr; }

HapticClip ClipOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection:
      return {{{0.45f, 0.04f}}};
    case HapticPreset::Warning:
      return {{{0.9f, 0.12f}, {0, 0.12f}, {0.5f, 0.05f}}};
    case HapticPreset::Failure:
      return {{{0.5f, 0.08f}, {0, 0.04f}, {0.7f, 0.08f}, {0, 0.04f}, {1, 0.16f}}};
    case HapticPreset::RigidImpact:
      break;
  }
  return {{{1, 0.04f}}};
}

// The clip is taken by value because the routine outlives the call that starts it and must own its
// pulses.
Routine PlayPulses(HapticClip clip) {
  for (const HapticClip::Pulse pulse : clip.pulses) {
    if (Motor()) Motor()->Buzz(pulse.strength, pulse.seconds);
    // Waiting ends on the first frame at or past the end: at 60 frames per second a 0.04 s pulse
    // takes three frames.
    const double end = Time::Now(Clock::Unscaled) + pulse.seconds;
    while (Time::Now(Clock::Unscaled) < end) co_await NextFrame();
  }
}

void StartPlayback(HapticClip clip) {
  state->playback.Stop();
  state->playback = StartTask(ThisRun(), PlayPulses(std::move(clip)));
}

}  // namespace

void Haptics::Initialize() { state->isInitialized = true; }

void Haptics::Play(const HapticClip& clip) {
  // Only custom clips fall back; a preset is played as it is on every motor.
  const bool fallsBack = state->fallback && Motor() && !Motor()->HasVariableStrength();
  StartPlayback(fallsBack ? ClipOf(*state->fallback) : clip);
}

void Haptics::Play(HapticPreset preset) { StartPlayback(ClipOf(preset)); }

void Haptics::Stop() {
  state->playback.Stop();
  // Ending the routine does not end a buzz already handed to the motor, so it is stopped
  // separately.
  if (Motor()) Motor()->Buzz(0, 0);
}

bool Haptics::IsPlaying() { return state->playback.IsRunning(); }

void Haptics::SetFallbackPreset(HapticPreset preset) { state->fallback = preset; }

}  // namespace engine
