#pragma once

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace playtest {

/// What a run has to say: progress, the errors that the game logs meanwhile, and figures for the last line.
class Report {
 public:
  /// Says which logged errors the mode has provoked on purpose.
  std::function<bool(std::string_view message)> isExpected;

  Report();
  ~Report();

  template <class... Args>
  void Progress(fmt::format_string<Args...> format, Args&&... args) const {
    PrintLine(fmt::format(format, std::forward<Args>(args)...));
  }

  /// Counts as an error, as does every unexpected one in the game's log.
  void Fail(std::string_view message);
  /// Runs `play` and turns an exception into a failure. Returns whether there was none.
  bool Attempt(const std::function<void()>& play);
  int Errors() const { return errors; }
  /// Real ones, since the run began.
  double Seconds() const;

  void Set(std::string_view key, double number);
  /// `text` needs no escapes.
  void Set(std::string_view key, std::string_view text);
  /// The figures in the order they were set, as one JSON object.
  void PrintFigures() const;

 private:
  static void PrintLine(std::string_view line);

  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::vector<std::string> figures;
  int errors = 0;
};

}  // namespace playtest
