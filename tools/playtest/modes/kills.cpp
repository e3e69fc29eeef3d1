/*
 * Tests that the save survives sudden death. Each round forks a child that plays on from a shared
 * folder and reports its progress through a pipe; the parent kills it after a random time, reads
 * the last whole report and compares it with the save on disk. The folder lives through all the
 * rounds, so each child starts from what the last one left.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ranges>
#include <thread>

#include "content/levels/campaign.h"
#include "engine/base/random.h"
#include "mode.h"
#include "play/bot.h"

namespace playtest {
namespace {

using Entries = PreferenceStore::Entries;

constexpr int kShortestLife = 50, kLongestLife = 3000;  // milliseconds

/// What the player has earned, which only ever grows: unlocks, buildings, planes and finished bases.
bool IsEarned(std::string_view key) {
  for (const std::string_view kind :
       {"WeaponUnlocked", "ScannerUnlocked", "BuildProgress_", "plane_number", "IsMetaBsesComplete"}) {
    if (key.starts_with(kind)) return true;
  }
  return false;
}

double Number(const PreferenceStore::Value& value) {
  // Text that holds no number counts as 0.
  if (const auto* text = std::get_if<std::string>(&value)) return std::atof(text->c_str());
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  return std::get<double>(value);
}

/// The earned entries and the level, as one line.
std::string Snapshot(const PreferenceStore& save) {
  std::string line;
  for (const auto& [key, value] : save.All()) {
    // A line reads like "CurrentLevel=3 WeaponUnlocked1=1 ". `Parse` splits it at the spaces, so a
    // key must not hold one.
    if (IsEarned(key) || key == "CurrentLevel") line += fmt::format("{}={} ", key, Number(value));
  }
  return line + '\n';
}

Entries Parse(std::string_view line) {
  Entries entries;
  for (const auto word : std::views::split(line, ' ')) {
    const std::string_view pair(word.begin(), word.end());
    const auto equals = pair.find('=');
    // The space that ends a snapshot leaves an empty last word, which has no equals sign and is
    // skipped.
    if (equals != std::string_view::npos)
      entries[std::string(pair.substr(0, equals))] = std::atof(std::string(pair.substr(equals + 1)).c_str());
  }
  return entries;
}

/// Plays on from the save in `folder` until it is killed, and tells `out` what reached the disk: after every
/// frame whose end changed it, the snapshot; "error" after a logged error or a dead end.
[[noreturn]] void PlayUntilKilled(const std::string& folder, int out, Report& report) {
  const auto tell = [out](const std::string& line) {
    // Written straight to the pipe, with no buffer in this process, so that a line once told
    // outlives the kill.
    if (write(out, line.data(), line.size()) < 0) _exit(1);
  };
  Player player(folder);
  std::string told;
  player.afterFrame = [&] {
    // `_exit` runs no destructors. The child has a copy of the parent's `KillRun`, and an ordinary
    // exit through it could delete the save folder that the parent still needs.
    if (report.Errors() > 0) tell("error\n"), _exit(1);
    // Told only when changed, which keeps the pipe from filling up while the parent sleeps and
    // does not read.
    if (std::string now = Snapshot(player.Save()); now != told) tell(told = std::move(now));
  };
  try {
    player.Restart();
    for (Bot bot(player);;) {
      bot.WinLevel();
      bot.MoveOn();
    }
  } catch (const std::exception& error) {
    tell(fmt::format("error {}\n", error.what()));
  }
  _exit(1);
}

/// Everything that the child wrote, up to its last whole line.
std::string LastLine(int in) {
  std::string all;
  char buffer[4096];
  // Reads until every writing end is closed, which the child's death brings about.
  for (ssize_t size; (size = read(in, buffer, sizeof buffer)) > 0;) all.append(buffer, size);
  // A kill may cut the last line short.
  all.erase(all.find_last_of('\n') + 1);
  // Empty when the child died before its first report. Otherwise "a\nb\nc" has by now become
  // "a\nb\n", and the last whole line is "b".
  if (all.empty()) return "";
  all.pop_back();
  return all.substr(all.find_last_of('\n') + 1);
}

class KillRun {
 public:
  KillRun(Report& report, int seed) : report(report), random(seed) {}

  int kills = 0;
  int levelsReached = 0;

  void Kill(int times) {
    for (; kills < times; ++kills) {
      const std::string line = LiveAndDie();
      // A child that met an error ends the run at once, and its round is not counted in `kills`.
      if (line.starts_with("error"))
        return report.Fail(fmt::format("kill {}: the game went wrong: {}", kills, line));
      ExpectKept(Parse(line));
      if (kills % 20 == 19) report.Progress("{} of {} kills, at level {}", kills + 1, times, levelsReached);
    }
  }

 private:
  std::string LiveAndDie() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw PlayError("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw PlayError("cannot start the game");
    if (child == 0) {
      close(pipeEnds[0]);
      PlayUntilKilled(folder.path, pipeEnds[1], report);
    }
    // The parent must give up its own copy of the writing end, or `LastLine` would wait for ever
    // for the pipe to close.
    close(pipeEnds[1]);
    // The seed fixes how long each child lives, but not how far it gets in that time.
    const int life = kShortestLife + random.Index(kLongestLife - kShortestLife);
    std::this_thread::sleep_for(std::chrono::milliseconds(life));
    kill(child, SIGKILL);
    const std::string line = LastLine(pipeEnds[0]);
    close(pipeEnds[0]);
    // Collects the dead child, so that no zombie is left from each round and the save is opened
    // only once its writer is gone.
    waitpid(child, nullptr, 0);
    return line;
  }

  /// The save opens whole, and holds at least what had reached it by the last frame's end.
  void ExpectKept(const Entries& told) {
    const PreferenceStore save(folder.path + "/save.db");
    const int levels = content::LoadCampaign()->LevelCount();
    for (const auto& [key, value] : told) {
      // A missing entry counts as 0, so losing one fails the check unless it was 0 before.
      const double kept = save.HasKey(key) ? Number(save.All().find(key)->second) : 0;
      const double had = Number(value);
      // The game may have saved once more between its last report and the kill. The level may thus
      // be one further, back at 0 after the last: with 30 levels, 29 may become 0. Other entries
      // may grow but not shrink.
      const bool isKept =
          key == "CurrentLevel" ? kept == had || kept == std::fmod(had + 1, levels) : kept >= had;
      if (!isKept) report.Fail(fmt::format("kill {}: {} was {} and is now {}", kills, key, had, kept));
      // The save counts levels from 0, the report from 1.
      if (key == "CurrentLevel") levelsReached = static_cast<int>(kept) + 1;
    }
  }

  struct Folder {
    Folder() {
      // Replaces the six X's in `path` itself with a unique ending, so the member afterwards holds
      // the real folder.
      if (!mkdtemp(path.data())) throw PlayError("cannot make a save folder");
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path = std::filesystem::temp_directory_path() / "plainsight-kills-XXXXXX";
  };

  Report& report;
  RandomStream random;
  Folder folder;
};

void RunKills(Arguments& arguments, Report& report) {
  KillRun run(report, arguments.TakeNumber("--seed", 0).value_or(1));
  const int times = arguments.TakeNumber("--times", 1).value_or(200);
  arguments.ExpectNoMore();

  report.Attempt([&] { run.Kill(times); });
  report.Set("kills", run.kills);
  report.Set("level", run.levelsReached);
  report.Set("errors", report.Errors());
}

}  // namespace

const Mode kKills{
    "kills", "[--times N] [--seed S]",
    "  Kills the game at random moments while the bot plays on from the save that the last kill "
    "left,\n"
    "  and checks each time that the save opens whole and keeps every level, unlock and building "
    "that\n"
    "  had reached it.",
    RunKills};

}  // namespace playtest
