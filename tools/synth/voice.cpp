/*
 * Synthesises one note sample by sample. `PlayNote` owns a `Voice`, which keeps the phase and
 * filter states, and scales its output by the stateless `Envelope`. `Voice::Steer` refreshes
 * pitch, modulation and filter settings at intervals, while `Voice::Next` advances the phase and
 * sends the wave through formants, low-pass and high-pass. `Steer` has to run before the first
 * `Next`, since the phase step and filter slopes start at 0.
 */
#include "synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/random.h"

namespace synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Samples between two looks at the contours, which move far slower than the wave.
constexpr int kControlInterval = 16;
constexpr float kGentleResonance = 0.8f;

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Output {
    float low, band, high;
  };

  void Tune(float frequency, float resonance) {
    slope = std::tan(kTurn / 2 * frequency / kSampleRate);
    damping = 1 / resonance;
  }

  Output Process(float input) {
    // Solves for the new output from both stored states at once, so the feedback needs no
    // one-sample delay.
    const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (slope + damping));
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = band + slope * high;
    lowState = low + slope * band;
    // Scaling by the damping gives the band a gain of 1 at its centre, however high the resonance.
    return {low, band * damping, high};
  }

 private:
  float slope = 0, damping = 1, bandState = 0, lowState = 0;
};

float Wrap(double phase) { return static_cast<float>(phase - std::floor(phase)); }

/// A ramp whose jump is rounded off over one sample each side, which keeps high notes from aliasing.
float Saw(float phase, float step) {
  const float ramp = 2 * phase - 1;
  // `step` is the phase covered in one sample. The correction brings both sides of the jump to 0:
  // at phase 0 the ramp's -1 gains 1.
  if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return ramp;
}

class Voice {
 public:
  Voice(const Instrument& instrument, float frequency)
      : instrument(instrument), frequency(frequency), formants(instrument.formants.size()) {}

  void Steer(float time, float progress) {
    const float bend = instrument.vibrato.depth * std::sin(kTurn * instrument.vibrato.rate * time);
    step = frequency * instrument.pitch.At(progress) * std::exp2(bend / 12) / kSampleRate;
    // Turns radians into cycles, the unit `Next` adds to the phase.
    modulatorDepth = instrument.modulatorDepth.At(progress) / kTurn;
    if (HasLowPass()) lowPass.Tune(instrument.lowPass.At(progress), kGentleResonance);
    if (HasHighPass()) highPass.Tune(instrument.highPass.At(progress), kGentleResonance);
    for (size_t i = 0; i < formants.size(); ++i) {
      formants[i].Tune(instrument.formants[i].At(progress), instrument.resonance);
    }
  }

  float Next() {
    // Accumulating steps keeps the phase continuous while the pitch glides.
    cycles += step;
    const float push =
        modulatorDepth > 0 ? modulatorDepth * std::sin(kTurn * Wrap(cycles * instrument.modulatorRatio)) : 0;
    float sample = Oscillate(Wrap(cycles + push));
    if (!formants.empty()) sample = Resonate(sample);
    if (HasLowPass()) sample = lowPass.Process(sample).low;
    if (HasHighPass()) sample = highPass.Process(sample).high;
    return sample;
  }

 private:
  bool HasLowPass() const { return !instrument.lowPass.points.empty(); }
  bool HasHighPass() const { return !instrument.highPass.points.empty(); }

  float Oscillate(float phase) {
    switch (instrument.wave) {
      case Wave::Sine:
        return std::sin(kTurn * phase);
      case Wave::Triangle:
        return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
      case Wave::Square:
        // The ramps of two saws half a cycle apart cancel, leaving -1 in the first half and 1 in
        // the second.
        return Saw(phase, step) - Saw(Wrap(phase + 0.5f), step);
      case Wave::Saw:
        return Saw(phase, step);
      case Wave::Noise:
        break;
    }
    return noise.Range(-1, 1);
  }

  float Resonate(float input) {
    float sum = 0;
    for (Filter& formant : formants) sum += formant.Process(input).band;
    return sum;
  }

  // Held by reference, so the instrument must outlive the voice.
  const Instrument& instrument;
  float frequency;
  double cycles = 0;
  float step = 0;
  float modulatorDepth = 0;
  Filter lowPass, highPass;
  std::vector<Filter> formants;
  engine::RandomStream noise;
};

float Envelope(const Instrument& instrument, float time, float hold) {
  float level = std::min(time / instrument.attack, 1.f);
  // Stays at 1 until the hold ends; with a release of 0.03 it is 0.5 after another 0.015 seconds.
  // A hold shorter than the attack therefore never reaches full level.
  level *= std::clamp(1 - (time - hold) / instrument.release, 0.f, 1.f);
  if (instrument.decay > 0) level *= std::exp(-time / instrument.decay);
  const Wobble& tremolo = instrument.tremolo;
  // Swings between full level and 1 - depth, starting at full.
  if (tremolo.depth > 0) level *= 1 - tremolo.depth * (1 - std::cos(kTurn * tremolo.rate * time)) / 2;
  return level * instrument.gain;
}

}  // namespace

Samples PlayNote(const Instrument& instrument, float frequency, double hold) {
  Samples samples(SampleCount(hold + instrument.release));
  Voice voice(instrument, frequency);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    // Progress spans hold and release together, so contours near their last point only as the
    // sound dies.
    if (i % kControlInterval == 0) voice.Steer(time, static_cast<float>(i) / samples.size());
    samples[i] = voice.Next() * Envelope(instrument, time, static_cast<float>(hold));
  }
  return samples;
}

}  // namespace synth
