// Plays, photographs and measures the real game, with no display.

#include <algorithm>
#include <span>

#include "modes/mode.h"

namespace playtest {
namespace {

enum ExitCode { kPassed = 0, kFailed = 1, kBadUsage = 2 };

// The help lists the modes in this order.
const Mode* const kModes[] = {&kCampaign, &kMonkey, &kKills, &kShots, &kBudget, &kBench};

void PrintHelp(std::FILE* stream, std::span<const Mode* const> modes) {
  for (const Mode* mode : modes) {
    fmt::print(stream, "playtest {} {}\n{}\n\n", mode->name, mode->usage, mode->description);
  }
  fmt::print(
      stream,
      "The last line of a run is a JSON object. The exit code is 0 when all went well, 1 after a failure\n"
      "or an error in the game's log, and 2 for a wrong command line.\n");
}

ExitCode RunMode(const Mode& mode, const std::vector<std::string>& words) {
  // The first word is the mode's name, which the mode itself does not get to see.
  Arguments arguments({words.begin() + 1, words.end()});
  Report report;
  try {
    mode.run(arguments, report);
  } catch (const UsageError& error) {
    fmt::print(stderr, "{}\nusage: playtest {} {}\n", error.what(), mode.name, mode.usage);
    return kBadUsage;
  } catch (const std::exception& error) {
    // Any other exception counts as a failure, and the figures gathered so far are still printed.
    report.Fail(error.what());
  }
  // Comes before the figures, which have to be the last line of the run.
  if (report.Errors() > 0) report.Progress("FAILED. To repeat it: playtest {}", fmt::join(words, " "));
  report.PrintFigures();
  return report.Errors() > 0 ? kFailed : kPassed;
}

ExitCode Main(const std::vector<std::string>& words) {
  const auto mode = std::ranges::find(kModes, words.empty() ? "" : words.front(), &Mode::name);
  const bool isKnown = mode != std::end(kModes);
  // Help wins over running, wherever it stands: "bench --help" describes `bench` alone, and
  // "--help" with no known mode first describes them all.
  if (std::ranges::count(words, "--help") > 0) {
    PrintHelp(stdout, isKnown ? std::span(mode, 1) : kModes);
    return kPassed;
  }
  if (isKnown) return RunMode(**mode, words);
  // Goes to the error stream, so that standard output holds no help text when the command line was
  // wrong.
  PrintHelp(stderr, kModes);
  return kBadUsage;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) { return playtest::Main({argv + 1, argv + argc}); }
