/*
 * Mixes a recipe's layers into one buffer of samples and packs the result as a WAV. `Render` adds
 * the notes, then the reverb, then either folds a loop's tail onto its start or fades the end.
 * Levelling comes last, since the earlier steps change the peak and `EncodeWav` needs samples
 * within -1 to 1.
 */
#include "synth/render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "synth/voice.h"

namespace synth {
namespace {

constexpr double kLoopTailSeconds = 2;
constexpr float kFadeOutShare = 0.08f;

void AddLayer(const Layer& layer, Samples& mix) {
  // A tune has few different notes, so each is synthesised once.
  std::map<std::pair<float, int>, Samples> played;
  for (const Note& note : layer.notes) {
    // Keyed by hold in samples, so holds that round alike share one rendering. The map must stay
    // local to a layer, as the key leaves out the instrument.
    Samples& samples = played[{note.frequency, SampleCount(note.hold)}];
    if (samples.empty()) samples = PlayNote(layer.instrument, note.frequency, note.hold);
    const size_t start = SampleCount(note.start);
    for (size_t i = 0; i < samples.size() && start + i < mix.size(); ++i) mix[start + i] += samples[i];
  }
}

/// A small room: four dull echoes of unrelated lengths, smeared by two all-pass filters.
void AddReverb(float amount, Samples& mix) {
  constexpr float kFeedback = 0.76f, kBrightness = 0.45f, kSmear = 0.6f;
  Samples room(mix.size());
  for (const size_t delay : {1327, 1637, 1811, 1949}) {
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0, slot = 0; i < mix.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
      // The slot still holds what was written `delay` samples ago; 1327 samples are about 30 ms.
      dulled += (line[slot] - dulled) * kBrightness;
      line[slot] = mix[i] + dulled * kFeedback;
      room[i] += dulled / 4;
    }
  }
  for (const size_t delay : {347, 113}) {
    Samples line(delay);
    for (size_t i = 0, slot = 0; i < room.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
      const float delayed = line[slot];
      line[slot] = room[i] + delayed * kSmear;
      room[i] = delayed - line[slot] * kSmear;
    }
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += room[i] * amount;
}

void FoldTail(size_t length, Samples& mix) {
  // The modulo lets a tail longer than the loop wrap repeatedly: with a 1 second loop, the 2 extra
  // seconds land on it twice.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void FadeOut(Samples& mix) {
  const auto count = static_cast<size_t>(mix.size() * kFadeOutShare);
  // Counts back from the end, so the last sample is multiplied by 0.
  for (size_t i = 0; i < count; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / count;
}

void Normalise(float peakDecibels, Samples& mix) {
  float peak = 0;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  if (peak == 0) return;
  // A peak of -6 dB gives 10^-0.3, about 0.5 of full scale.
  const float gain = std::pow(10.f, peakDecibels / 20) / peak;
  for (float& sample : mix) sample *= gain;
}

}  // namespace

Samples Render(const Recipe& recipe) {
  Samples mix(SampleCount(recipe.length + (recipe.loops ? kLoopTailSeconds : 0)));
  for (const Layer& layer : recipe.layers) AddLayer(layer, mix);
  if (recipe.reverb > 0) AddReverb(recipe.reverb, mix);
  if (recipe.loops) {
    FoldTail(SampleCount(recipe.length), mix);
  } else {
    FadeOut(mix);
  }
  Normalise(recipe.peakDecibels, mix);
  return mix;
}

std::string EncodeWav(const Samples& samples) {
  constexpr int kSampleBytes = 2, kFormatBytes = 16, kPcm = 1, kChannels = 1, kHeaderBytesAfterSize = 36;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kSampleBytes);
  std::string bytes;
  // Writes the low byte first, as WAV requires, whatever the machine's own order: 44100 in four
  // bytes becomes 44 AC 00 00.
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  bytes += "RIFF";
  put(kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(static_cast<std::int16_t>(sample * INT16_MAX), kSampleBytes);
  return bytes;
}

}  // namespace synth
