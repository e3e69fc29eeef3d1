/*
 * Expands lines of note names into steps and places them in time. The constructor stores phrases
 * already expanded, so `Steps` only has to splice them in. `ReadNotes` walks the steps, joining
 * ties, skipping rests and splitting chords, while `Seconds` applies tempo and swing.
 */
#include "synth/score.h"

#include <cmath>
#include <sstream>

#include "engine/base/data.h"

namespace synth {
namespace {

using engine::Data;

constexpr std::string_view kRest = ".";
constexpr std::string_view kTie = "-";
constexpr std::string_view kHit = "x";
constexpr std::string_view kBarLine = "|";
// A letter's position is its semitone within the octave, with blanks for the black keys: C is 0, E
// 4, F 5, B 11.
constexpr std::string_view kSemitones = "C D EF G A B";
constexpr int kConcertA = 57;  ///< Semitones above C0.

/// Of a name such as "A4", "F#3" or "Bb5".
float Frequency(const std::string& name, const Data& line) {
  if (name == kHit) return 1;
  const bool hasAccidental = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if ((name.size() != 2 && !hasAccidental) || name[0] < 'A' || name[0] > 'G' || !std::isdigit(name.back())) {
    line.Fail("\"" + name + "\" is neither a note nor a phrase");
  }
  // Bb5 gives 11 + 60 - 1 = 70, which is 13 above concert A, or about 932 Hz.
  int semitone = static_cast<int>(kSemitones.find(name[0])) + 12 * (name.back() - '0');
  if (hasAccidental) semitone += name[1] == '#' ? 1 : -1;
  return 440 * std::exp2((semitone - kConcertA) / 12.f);
}

}  // namespace

Score::Score(const Data& recipe)
    : beatSeconds(60 / recipe.Get("tempo", 120.0, 30.0, 600.0)), swing(recipe.Get("swing", 0.5, 0.5, 0.75)) {
  if (const Data* named = recipe.Find("phrases")) {
    // A phrase can use the ones stored before it; a name not stored yet is taken for a note.
    for (const Data& phrase : named->Fields()) phrases[std::string(phrase.Key())] = Steps(phrase);
  }
}

std::vector<std::string> Score::Steps(const Data& line) const {
  std::vector<std::string> steps;
  std::istringstream words(line.As<std::string>());
  for (std::string word; words >> word;) {
    if (const auto phrase = phrases.find(word); phrase != phrases.end()) {
      steps.insert(steps.end(), phrase->second.begin(), phrase->second.end());
    } else if (word != kBarLine) {
      steps.push_back(word);
    }
  }
  if (steps.empty()) line.Fail("is empty");
  return steps;
}

double Score::Seconds(double beat) const {
  const double whole = std::floor(beat);
  const double halves = (beat - whole) * 2;
  // Swing is the share of a beat taken by its first half: at 0.75 and tempo 120, beat 1.5 falls at
  // 0.875 seconds.
  return (whole + (halves < 1 ? halves * swing : std::lerp(swing, 1.0, halves - 1))) * beatSeconds;
}

std::vector<Note> Score::ReadNotes(const Data& layer, double loopLength) const {
  const Data& line = layer["notes"];
  const auto steps = Steps(line);
  const double stepBeats = 1 / layer.Get("steps", 2.0, 0.125, 16.0);
  const double hold = layer.Get("hold", 0.0, 0.001, 10.0);
  // An 8 second loop at tempo 120 and 2 steps per beat has 32 steps, so a line of 8 plays four
  // times and one of 12 fails.
  const size_t total = loopLength > 0 ? std::lround(loopLength / beatSeconds / stepBeats) : steps.size();
  if (total % steps.size() != 0) {
    line.Fail("has " + std::to_string(steps.size()) + " steps, which do not fill the loop's " +
              std::to_string(total));
  }

  std::vector<Note> notes;
  // `end` runs past the ties after `first`, so the next round starts at the next real step. A line
  // that opens with a tie fails, because `Frequency` rejects it.
  for (size_t first = 0, end = 1; first < total; first = end++) {
    while (end < total && steps[end % steps.size()] == kTie) ++end;
    if (steps[first % steps.size()] == kRest) continue;
    const double start = Seconds(first * stepBeats);
    const double length = hold > 0 ? hold : Seconds(end * stepBeats) - start;
    std::istringstream chord(steps[first % steps.size()]);
    for (std::string name; std::getline(chord, name, '+');)
      notes.push_back({start, length, Frequency(name, line)});
  }
  return notes;
}

}  // namespace synth
