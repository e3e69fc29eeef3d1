/*
 * Takes a command line apart: each call checks the word or option it wants and removes it, so that
 * whatever is left at the end is a mistake. Options have to be taken before plain words.
 */
#include "arguments.h"

#include <fmt/format.h>

#include <algorithm>

#include "services/number_text.h"

namespace playtest {

std::optional<int> Arguments::TakeNumber(std::string_view option, int least, int most) {
  const auto name = std::ranges::find(words, option);
  if (name == words.end()) return {};
  // An option that ends the line has no value, and is refused like a value that is no number.
  const std::optional<int> number =
      name + 1 == words.end() ? std::nullopt : services::ParseNumber<int>(name[1]);
  if (!number || *number < least || *number > most) {
    throw UsageError(fmt::format("{} takes a whole number from {} to {}", option, least, most));
  }
  // Only the first pair goes. With "--seed 1 --seed 2" the second stays behind for `ExpectNoMore`
  // to refuse.
  words.erase(name, name + 2);
  return number;
}

std::string Arguments::TakeWord(std::string_view what) {
  // A leading dash means an option that nobody took, not the word that was asked for.
  if (words.empty() || words.front().starts_with('-')) throw UsageError(fmt::format("{} is missing", what));
  std::string word = std::move(words.front());
  words.erase(words.begin());
  return word;
}

void Arguments::ExpectNoMore() const {
  if (!words.empty()) throw UsageError(fmt::format("'{}' is not understood", words.front()));
}

}  // namespace playtest
