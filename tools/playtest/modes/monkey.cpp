/*
 * Batters the game with random input and checks that it can still be won afterwards. A player goes
 * through up to six rounds of monkey events, and after a round the bot must win the level and
 * reach the next menu. Logged errors and dead ends meet in the shared Report, and RunMonkey splits
 * them into separate figures at the end.
 */
#include "play/monkey.h"

#include "mode.h"
#include "play/bot.h"

namespace playtest {
namespace {

/// Between two takeovers by the bot.
constexpr int kMostEventsInRound = 400;
constexpr int kRoundsPerInstall = 6;

class MonkeyRun {
 public:
  MonkeyRun(Report& report, int seed) : report(report), random(seed) {}

  int events = 0;
  int deadEnds = 0;

  void Play(int wanted) {
    while (events < wanted) {
      Player player;
      Monkey monkey(player, random.Index(INT_MAX));
      monkey.StartAnywhere();
      for (int round = 0; round < kRoundsPerInstall && events < wanted; ++round) {
        const int length = 1 + random.Index(kMostEventsInRound);
        // `events` counts across rounds and players, so the run stops at `wanted` even in the
        // middle of a round.
        for (int done = 0; done < length && events < wanted; ++done, ++events) monkey.Act();
        monkey.LetGo();
        // After a dead end this player is given up, and a new one takes the events that are left.
        if (!TakeOver(player)) break;
      }
      report.Progress("{} of {} events", events, wanted);
    }
  }

 private:
  bool TakeOver(Player& player) {
    try {
      Bot bot(player);
      bot.WinLevel();
      bot.MoveOn();
      return true;
    } catch (const PlayError& error) {
      // A PlayError ends here; another exception passes up to Attempt and ends the run.
      ++deadEnds;
      report.Fail(fmt::format("dead end after {} events: {}", events, error.what()));
      return false;
    }
  }

  Report& report;
  RandomStream random;
};

/// What the game logs as errors when the monkey makes Firebase fail on purpose.
bool IsProvoked(std::string_view message) {
  return message.starts_with("RemoteConfig FetchComplete was unsuccessful") ||
         message.starts_with("Could not resolve all Firebase dependencies");
}

void RunMonkey(Arguments& arguments, Report& report) {
  report.isExpected = IsProvoked;
  MonkeyRun run(report, arguments.TakeNumber("--seed", 0).value_or(1));
  const int events = arguments.TakeNumber("--events", 1).value_or(10000);
  arguments.ExpectNoMore();

  report.Attempt([&] { run.Play(events); });
  report.Set("events", run.events);
  // Dead ends went through Fail too: 5 errors with 2 dead ends among them are reported as 3 and 2.
  report.Set("errors", report.Errors() - run.deadEnds);
  report.Set("dead_ends", run.deadEnds);
}

}  // namespace

const Mode kMonkey{
    "monkey", "[--seed S] [--events N]",
    "  Random taps, drags, holds, further fingers, long frames, pauses, restarts and failing services, from "
    "any\n"
    "  level on. Now and then the bot takes over: if it cannot reach the next level, that is a dead end.",
    RunMonkey};

}  // namespace playtest
