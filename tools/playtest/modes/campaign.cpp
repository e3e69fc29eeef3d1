/*
 * Lets a bot win the whole campaign, lap after lap, or one chosen level, and sums up the outcome
 * in a hash. Two runs with equal settings can be compared by that hash alone. A level that is not
 * the expected one, or that cannot be won, ends the run, but the figures are still reported.
 */
#include "content/levels/campaign.h"

#include "mode.h"
#include "play/bot.h"

namespace playtest {
namespace {

/// FNV-1a, which gives the same on every machine.
std::string StateHash(Handset& handset) {
  // The frame count goes in first, so two runs that end with the same save after different numbers
  // of frames still differ.
  std::string state = std::to_string(handset.Frames());
  for (const auto& [key, value] : handset.Save().All()) {
    state += std::visit([&](const auto& held) { return fmt::format("\n{}={}", key, held); }, value);
  }
  std::uint64_t hash = 0xCBF29CE484222325;
  // The bytes are unsigned, since a negative `char` would spread its sign over the upper bits. The
  // product is meant to wrap at 64 bits.
  for (const unsigned char byte : state) hash = (hash ^ byte) * 0x100000001B3;
  return fmt::format("{:016x}", hash);
}

class CampaignRun {
 public:
  CampaignRun(Player& player, Report& report) : player(player), report(report) {}

  int LevelsWon() const { return levelsWon; }

  void PlayLaps(int laps) {
    player.Restart();
    for (int lap = 0; lap < laps; ++lap) {
      for (int number = 1; number <= content::LoadCampaign()->LevelCount(); ++number) {
        Win(number);
        bot.MoveOn();
      }
    }
  }

  void PlayOnly(int number) {
    // The level has to be in the save before the game starts and reads it.
    player.SeedLevel(number);
    player.Restart();
    Win(number);
  }

 private:
  void Win(int number) {
    // Catches a campaign that skipped or repeated a level, which would otherwise be counted under
    // the wrong number.
    if (LevelNumber() != number)
      throw PlayError(fmt::format("level {} is up in place of {}", LevelNumber(), number));
    const Duration start = player.Elapsed();
    const int retriesBefore = bot.Retries();
    // Offers are taken on even levels and refused on odd ones, so that a lap goes down both paths.
    bot.takesOffers = number % 2 == 0;
    bot.WinLevel();
    ++levelsWon;
    report.Progress("level {:2} won after {:.0f} s of play, with {} retries", number,
                    (player.Elapsed() - start).count(), bot.Retries() - retriesBefore);
  }

  Player& player;
  Report& report;
  // Built from `player`, so it has to be declared after it.
  Bot bot{player};
  int levelsWon = 0;
};

void RunCampaign(Arguments& arguments, Report& report) {
  Player player;
  const std::optional<int> level = arguments.TakeNumber("--level", 1, content::LoadCampaign()->LevelCount());
  // With "--level" given, "--laps" is not taken, and `ExpectNoMore` then refuses it.
  const int laps = level ? 1 : arguments.TakeNumber("--laps", 1).value_or(1);
  player.framesPerSecond = static_cast<float>(arguments.TakeNumber("--fps", 4, 1000).value_or(60));
  player.seed = arguments.TakeNumber("--seed", 0).value_or(1);
  arguments.ExpectNoMore();

  CampaignRun run(player, report);
  report.Attempt([&] { level ? run.PlayOnly(*level) : run.PlayLaps(laps); });
  // Comes before the hash, so that anything saved on the way out is part of it.
  player.Quit();
  report.Set("levels_won", run.LevelsWon());
  report.Set("errors", report.Errors());
  report.Set("seconds", report.Seconds());
  report.Set("state_hash", StateHash(player));
}

}  // namespace

const Mode kCampaign{"campaign", "[--laps N | --level N] [--fps F] [--seed S]",
                     "  A bot plays from a fresh install through every level, the ads, the bases and the "
                     "map; or that one level.\n"
                     "  The same seed (1) and rate (60) give the same state_hash.",
                     RunCampaign};

}  // namespace playtest
