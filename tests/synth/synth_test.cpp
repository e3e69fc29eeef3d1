/*
 * Checks the synthesizer by what it renders: the recipes among the assets are measured for
 * loudness, peak and clean ends, a small score for pitch and timing, and malformed notes must be
 * refused.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/base/data.h"
#include "synth/render.h"

namespace synth {
namespace {

Recipe Parse(std::string_view text) { return engine::Data::ReadText(text, "recipe.json", ReadRecipe); }

/// How sharply the wave bends at a sample, with the clip's two ends joined.
float Kink(const Samples& samples, size_t at) {
  // The second difference is 0 on a straight line and large at a jump. Adding `size` before taking
  // 1 keeps the unsigned index from wrapping at sample 0, whose left neighbour is the last sample.
  const size_t size = samples.size();
  return std::abs(samples[(at + size - 1) % size] - 2 * samples[at % size] + samples[(at + 1) % size]);
}

void ExpectSeamless(const Samples& samples) {
  constexpr size_t kNearby = 400;
  float sharpestNearby = 0;
  // Starts at 2 because the bend at the last sample, which i = 1 would give, reaches across the
  // seam that is under test. The clip must be longer than `kNearby`.
  for (size_t i = 2; i < kNearby; ++i) {
    sharpestNearby = std::max({sharpestNearby, Kink(samples, i), Kink(samples, samples.size() - i)});
  }
  // The seam may bend half as much again as the wave does near it. The small constant leaves room
  // for silence, where the sharpest bend is 0.
  EXPECT_LE(Kink(samples, 0), sharpestNearby * 1.5f + 1e-4f);
}

TEST(Synth, EveryShippedSoundIsAudibleHasHeadroomAndEndsWithoutAClick) {
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(engine::AssetPath("sounds"))) {
    if (file.path().extension() != ".json") continue;
    SCOPED_TRACE(file.path().filename());
    const Recipe recipe = Parse(engine::ReadFile(file.path()));
    const Samples samples = Render(recipe);
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // The mean square in decibels: -40 is a mean square of 0.0001, or an RMS level of 0.01.
    EXPECT_GT(10 * std::log10(energy / samples.size()), -40);
    // 3 dB below full scale is a peak of about 0.708, on either side of zero.
    EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), std::pow(10, -3 / 20.0));
    if (recipe.loops) {
      ExpectSeamless(samples);
    } else {
      EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 1e-4f);
    }
    ++count;
  }
  // Without this the test would pass on a folder with no recipes.
  EXPECT_GT(count, 0);
}

TEST(Synth, AScoreSoundsItsNotesInTuneAndInTime) {
  // At 60 beats a minute and one step a beat, each step lasts a second: A4, a rest, then Eb3 held
  // for two.
  const Samples samples =
      Render(Parse(R"({"tempo": 60, "length": 4, "peak": -6, "phrases": {"tune": "A4 . | Eb3 -"},
      "layers": [{"wave": "sine", "steps": 1, "release": 0.001, "notes": "tune"}]})"));
  const auto cyclesInSecond = [&](int second) {
    int cycles = 0;
    for (int i = second * kSampleRate + 1; i < (second + 1) * kSampleRate; ++i) {
      // A fall through zero happens once in each cycle of a sine, so the count over a second is
      // the frequency in hertz.
      cycles += samples[i - 1] > 0 && samples[i] <= 0;
    }
    return cycles;
  };
  EXPECT_NEAR(cyclesInSecond(0), 440, 1);
  EXPECT_NEAR(cyclesInSecond(1), 0, 1);
  EXPECT_NEAR(cyclesInSecond(2), 155.6, 1);
  EXPECT_NEAR(cyclesInSecond(3), 155.6, 1);
}

TEST(Synth, AWrongNoteOrAShortBarIsRejected) {
  // The first has a note name that does not exist, the second one step fewer than the first. The
  // error must say where the notes stand in the recipe.
  for (const std::string notes : {"A4 H4 . .", "A4 . ."}) {
    EXPECT_THAT(
        [&] {
          Parse(R"({"beats": 2, "loop": true, "peak": -6, "layers": [{"wave": "saw", "notes": ")" + notes +
                "\"}]}");
        },
        testing::ThrowsMessage<engine::AssetError>(testing::HasSubstr("layers[0].notes")));
  }
}

}  // namespace
}  // namespace synth
