/*
 * Turns parsed recipe data into the plain structs that the renderer plays, with range checks that
 * later divisions and filters rely on. `ReadRecipe` builds the `Score` first, because lengths in
 * beats and layers written as notes depend on its tempo. A layer then becomes an instrument paired
 * with timed notes or unpitched hits.
 */
#include "synth/recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/base/data.h"
#include "synth/score.h"

namespace synth {
namespace {

using engine::Data;

// Above zero because `Contour::At` divides by points and takes powers of their ratios.
constexpr float kLowestValue = 0.001f;
// Below half the sample rate, 22050 Hz, where the tangent in `Filter::Tune` runs off to infinity.
constexpr float kHighestFrequency = 16000;
constexpr double kLongestSound = 180;

Contour ReadContour(const Data& data) {
  if (!data.IsList()) return {{data.InRange(kLowestValue, kHighestFrequency)}};
  Contour contour{{}};
  for (const Data& point : data.Items())
    contour.points.push_back(point.InRange(kLowestValue, kHighestFrequency));
  if (contour.points.empty()) data.Fail("needs at least one value");
  return contour;
}

void ReadOptional(const Data& data, std::string_view field, Contour& contour) {
  if (const Data* found = data.Find(field)) contour = ReadContour(*found);
}

void ReadOptional(const Data& data, std::string_view field, Wobble& wobble) {
  const auto pair = data.Get(field, engine::Vec2{});
  wobble = {pair.x, pair.y};
}

Instrument ReadInstrument(const Data& data) {
  Instrument result;
  result.wave = data["wave"].OneOf<Wave>({{"sine", Wave::Sine},
                                          {"triangle", Wave::Triangle},
                                          {"square", Wave::Square},
                                          {"saw", Wave::Saw},
                                          {"noise", Wave::Noise}});
  result.gain = data.Get("gain", result.gain, 0.f, 100.f);
  // The floors under attack and release keep the divisions in `Envelope` finite; a decay of 0 is
  // allowed because it is skipped there.
  result.attack = data.Get("attack", result.attack, 0.0005f, 10.f);
  result.decay = data.Get("decay", result.decay, 0.f, 10.f);
  result.release = data.Get("release", result.release, 0.001f, 10.f);
  result.modulatorRatio = data.Get("fmRatio", result.modulatorRatio, 0.f, 50.f);
  result.resonance = data.Get("resonance", result.resonance, 0.5f, 50.f);
  ReadOptional(data, "pitch", result.pitch);
  ReadOptional(data, "fmDepth", result.modulatorDepth);
  ReadOptional(data, "lowPass", result.lowPass);
  ReadOptional(data, "highPass", result.highPass);
  ReadOptional(data, "vibrato", result.vibrato);
  ReadOptional(data, "tremolo", result.tremolo);
  for (const Data& formant : data.Items("formants")) result.formants.push_back(ReadContour(formant));
  return result;
}

std::vector<Note> ReadHits(const Data& layer, double length) {
  const double hold = layer["hold"].InRange(0.001, length);
  std::vector<Note> hits;
  for (const Data& start : layer.Items("at")) hits.push_back({start.InRange(0.0, length), hold});
  if (hits.empty()) hits.push_back({0, hold});
  return hits;
}

}  // namespace

// Interpolates by ratio, so equal steps of progress give equal musical intervals: points 100 and
// 400 at progress 0.5 give 100 * 4^0.5 = 200. Needs at least one point.
float Contour::At(float progress) const {
  if (points.size() == 1) return points[0];
  const float place = std::min(progress, 1.f) * (points.size() - 1);
  // Stops at the last pair, so progress 1 reaches the final point with exponent 1 instead of
  // reading past the end.
  const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
  return points[index] * std::pow(points[index + 1] / points[index], place - index);
}

Recipe ReadRecipe(const Data& data) {
  Recipe recipe;
  const Score score(data);
  const Data* beats = data.Find("beats");
  // A length in beats wins over one in seconds: 16 beats at tempo 120 last 8 seconds.
  recipe.length =
      beats ? beats->InRange(1, 512) * score.BeatSeconds() : data["length"].InRange(0.01, kLongestSound);
  recipe.peakDecibels = data["peak"].InRange(-60.f, -3.f);
  recipe.reverb = data.Get("reverb", recipe.reverb, 0.f, 1.f);
  recipe.loops = data.Get("loop", recipe.loops);
  for (const Data& layer : data["layers"].Items()) {
    // A loop length of 0 makes `ReadNotes` play the line just once.
    auto notes = layer.Find("notes") ? score.ReadNotes(layer, recipe.loops ? recipe.length : 0)
                                     : ReadHits(layer, recipe.length);
    recipe.layers.push_back({ReadInstrument(layer), std::move(notes)});
  }
  return recipe;
}

}  // namespace synth
