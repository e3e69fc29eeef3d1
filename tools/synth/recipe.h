#pragma once

#include <string>
#include <vector>

namespace engine {
class Data;
}

/// Makes the game's sounds from the recipes in assets/sounds; docs/sound.md describes their fields.
namespace synth {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

inline int SampleCount(double seconds) { return static_cast<int>(seconds * kSampleRate + 0.5); }

/// Positive values spread evenly over a note, with a glide from each to the next.
struct Contour {
  std::vector<float> points{1};

  float At(float progress) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Wobble {
  float rate = 0;  ///< Hz
  float depth = 0;
};

struct Instrument {
  Wave wave = Wave::Sine;
  Contour pitch;  ///< Multiplies the note's frequency, so it is in Hz for an unpitched hit.
  float gain = 1;

  float attack = 0.004f;
  float decay = 0;  ///< Seconds in which the level falls to about a third; 0 holds it.
  float release = 0.03f;

  Wobble vibrato;  ///< Depth in semitones.
  Wobble tremolo;  ///< Depth from 0 to 1.

  /// Frequency modulation: bells, mallets and ray guns.
  float modulatorRatio = 1;
  Contour modulatorDepth{{0}};

  Contour lowPass{{}};
  Contour highPass{{}};
  /// Resonances heard side by side: three make a vowel.
  std::vector<Contour> formants;
  float resonance = 6;
};

struct Note {
  double start = 0;
  double hold = 0;
  float frequency = 1;
};

struct Layer {
  Instrument instrument;
  std::vector<Note> notes;
};

struct Recipe {
  double length = 0;
  float peakDecibels = -6;
  float reverb = 0;
  bool loops = false;
  std::vector<Layer> layers;
};

/// Throws `engine::AssetError`.
Recipe ReadRecipe(const engine::Data& data);

}  // namespace synth
