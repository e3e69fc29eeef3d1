#pragma once

#include <map>
#include <string>
#include <vector>

#include "synth/recipe.h"

namespace synth {

/// A recipe's tempo and phrases, which turn a line such as "C4 - E4+G4 . | x" into timed notes.
class Score {
 public:
  explicit Score(const engine::Data& recipe);

  double BeatSeconds() const { return beatSeconds; }

  /// The notes of a layer. With a `loopLength` they repeat to fill it, and must do so exactly.
  std::vector<Note> ReadNotes(const engine::Data& layer, double loopLength) const;

 private:
  std::vector<std::string> Steps(const engine::Data& line) const;
  double Seconds(double beat) const;

  double beatSeconds;
  double swing;
  std::map<std::string, std::vector<std::string>> phrases;
};

}  // namespace synth
