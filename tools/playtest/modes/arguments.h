#pragma once

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words after the mode's name. Each is taken once; a wrong one throws `UsageError`.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

  /// The whole number after an option such as "--seed", if the option is there.
  std::optional<int> TakeNumber(std::string_view option, int least, int most = INT_MAX);
  /// The first word that is left once the options are taken. `what` names it in the error.
  std::string TakeWord(std::string_view what);
  void ExpectNoMore() const;

 private:
  std::vector<std::string> words;
};

}  // namespace playtest
