/*
 * Has the bot win a run of levels and measures what they cost. A hook after each frame times the
 * loading and decides whether the next frame is drawn, while PlayLevel lets the bot act and stops
 * at new segments to time their frames. The two sides share `drawsEveryFrame` and `reloadMs`. The
 * hook must be in place before a level loads, or its loading time is missed.
 */
#include "survey.h"

#include <algorithm>

#include "game/core/level_controller.h"
#include "game/gameplay/characters/civilian.h"
#include "game/gameplay/characters/thief.h"
#include "play/bot.h"

namespace playtest {

namespace {

/// One frame in this many is drawn.
constexpr int kSampleInterval = 15;
constexpr int kTimedFrames = 15;
constexpr Duration kTurnTime = 1.5s;

class Surveyor {
 public:
  Surveyor(Player& player, MeteredScreen& screen) : player(player), screen(screen) {
    // The hook holds `this`, so the destructor has to take it off the player, who lives longer.
    player.afterFrame = [this] { AfterFrame(); };
  }
  ~Surveyor() { player.afterFrame = {}; }

  /// From its menu.
  LevelCost PlayLevel() {
    // The level was loaded on the way to its menu, so `reloadMs` is already complete.
    LevelCost cost{.level = LevelNumber(), .reloadMs = reloadMs};
    screen.peak = {};
    int segment = 0;
    const auto playOn = [&] {
      // Stores the current segment and compares it with the one before: 0 against 1 inspects, 1
      // against 1 does not. HasControl comes first, so a segment is not marked as seen while the
      // view still glides towards it.
      if (HasControl() && std::exchange(segment, SegmentNumber()) != SegmentNumber()) InspectSegment(cost);
      bot.Act();
      return Showing("LevelCompletePanel");
    };
    player.Await("the level to be won", playOn, 300s);
    cost.peak = screen.peak;
    return cost;
  }

  void MoveOn() { bot.MoveOn(); }

 private:
  void InspectSegment(LevelCost& cost) {
    if (!TryScanCrowd(player)) return;
    drawsEveryFrame = true;
    // AfterFrame passes the flag on to the screen only at the end of a frame. At 60 frames a
    // second these are 3 frames, so drawing is on before the timing starts.
    player.Run(0.05s);
    const double processorMs = TimeFrames(player, kTimedFrames).processorPerFrame;
    drawsEveryFrame = false;
    if (processorMs > cost.processorMs) {
      cost.processorMs = processorMs;
      cost.busiestSegment = SegmentNumber();
    }
    player.LookTowards({0, Screen::Center().y}, kTurnTime);
    // Goes from one edge to the other, twice the way of the first turn, hence twice the time.
    player.LookTowards({Screen::Size().x, Screen::Center().y}, 2 * kTurnTime);
  }

  void AfterFrame() {
    // Takes the old stopwatch and starts a new one in a single step, so no time between frames is
    // lost.
    const double frameMs = std::exchange(sinceLastFrame, {}).Milliseconds();
    // The order matters: the frame after the load is added before the flag is set anew. A load of
    // 400 ms and a first drawn frame of 90 ms make 490.
    if (justLoaded) reloadMs += frameMs;
    justLoaded = game::LevelController::Instance && !scene;
    if (justLoaded) reloadMs = frameMs;
    scene = game::LevelController::Instance;
    // Applies to the next frame. After a load that one is drawn in any case, since its time
    // belongs to `reloadMs`.
    screen.isOn = drawsEveryFrame || justLoaded || player.Frames() % kSampleInterval == 0;
  }

  Player& player;
  MeteredScreen& screen;
  Bot bot{player};
  Stopwatch sinceLastFrame;
  Ref<game::LevelController> scene;
  double reloadMs = 0;
  bool justLoaded = false;
  bool drawsEveryFrame = false;
};

std::string Describe(const LevelCost& cost) {
  std::string line = fmt::format("level {:2}: {:3} draw calls, {:6} triangles, loads in {:3.0f} ms",
                                 cost.level, cost.peak.drawCalls, cost.peak.triangles, cost.reloadMs);
  if (cost.busiestSegment == 0) return line;
  return line + fmt::format(", {:.0f} ms of processor time a frame in segment {}", cost.processorMs,
                            cost.busiestSegment);
}

}  // namespace

std::vector<LevelCost> SurveyLevels(Player& player, MeteredScreen& screen, int first, int last,
                                    Report& report) {
  // Made before the restart, so that its hook sees the first level load.
  Surveyor surveyor(player, screen);
  player.SeedLevel(first);
  player.Restart();
  std::vector<LevelCost> costs;
  for (int level = first; level <= last; ++level) {
    if (level > first) surveyor.MoveOn();
    report.Progress("{}", Describe(costs.emplace_back(surveyor.PlayLevel())));
  }
  return costs;
}

bool TryScanCrowd(Player& player) {
  if (ThievesAtLarge().empty()) return false;
  std::vector<Ref<game::Civilian>> crowd = CiviliansInSight();
  if (crowd.empty()) return player.TryScan(ThievesAtLarge().front());
  std::ranges::sort(crowd, {}, [](Ref<game::Civilian> person) { return ScreenPointOf(*person).x; });
  // The middle one from left to right; of four it is the third.
  return player.TryScan(crowd[crowd.size() / 2]);
}

}  // namespace playtest
