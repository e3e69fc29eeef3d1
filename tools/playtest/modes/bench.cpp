/*
 * Measures what the game costs. Both modes let a bot survey a range of levels and report the
 * peaks; `bench` then returns to the level that took the most processor time, holds the scanner
 * over its busiest crowd and times frames there. It does so first with the screen on, then with it
 * off, to tell the game's logic from its drawing. Extra people and tweens are added last, because
 * they would spoil the other figures.
 */
#include <algorithm>

#include "content/levels/campaign.h"
#include "content/people/people.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "game/gameplay/characters/civilian.h"
#include "game/gameplay/characters/thief.h"
#include "mode.h"
#include "play/bot.h"
#include "support/allocation_count.h"
#include "survey.h"

namespace playtest {

namespace {

constexpr int kFrames = 600;
constexpr int kCrowdFactor = 10;
constexpr int kTweens = 10000;
/// For panels to pop in, meshes to be uploaded and buffers to find their size.
constexpr Duration kWarmUp = 2s;

/// Glides `kTweens` objects to and fro while it exists.
class TweenLoad : public Component {
  void OnCreate() override {
    for (int i = 0; i < kTweens; ++i) {
      // The figure grows from 1 to about 11 over the gliders, so that they do not all turn back in
      // the same frame.
      Tweens()
          .LocalMove(Host().AddChild("Glider"), kOne, 1 + 0.001f * i)
          .Loops(Tween::kForever, LoopType::Yoyo);
    }
  }
};

/// Stands more civilians where each person of the level is.
void MultiplyCrowd(Object& crowd) {
  // The places are gathered before anyone is built, so that the newcomers are not found and
  // multiplied in their turn.
  std::vector<Vec3> places;
  for (const Ref<game::Civilian> person : Scenes::Root().GetAllInChildren<game::Civilian>()) {
    if (person->Host().IsActive()) places.push_back(person->Host().Position());
  }
  for (const Ref<game::Thief> thief : ThievesAtLarge()) places.push_back(thief->Host().Position());
  // A fixed seed gives the same looks in every run, which keeps the timings comparable.
  RandomStream random(1);
  for (const Vec3& place : places) {
    // Starts at 1 because the person already there is the first of the ten: 3 people get 27 more
    // and make 30.
    for (int copy = 1; copy < kCrowdFactor; ++copy) {
      content::BuildCivilian(crowd, content::DrawLook("town", random)).Host().SetPosition(place);
    }
  }
}

/// The median frame while a copy of `load` is in the scene.
double FrameMsWith(Player& player, const Prefab& load) {
  Object& copy = Instantiate(load);
  // The cost of building the load stays out of the timing.
  player.Run(kWarmUp);
  const double median = TimeFrames(player, kFrames).Median();
  Destroy(copy);
  // Lets a frame pass without the load before the caller measures anything else.
  player.Step();
  return median;
}

double AllocationsPerFrame(Player& player) {
  // The difference of two readings leaves out whatever was allocated earlier. With 300 calls over
  // the 600 frames the result is 0.5.
  const std::size_t before = AllocationCount();
  for (int frame = 0; frame < kFrames; ++frame) player.Step();
  return static_cast<double>(AllocationCount() - before) / kFrames;
}

void ScanCrowdOf(Player& player, const LevelCost& cost) {
  player.StartLevel(cost.level);
  Bot bot(player);
  // Asked again and again until it is true. The bot plays until the busiest segment is up and the
  // player has control; from then on only the scan is tried, so that the bot does not catch the
  // people to be measured.
  const auto playOn = [&] {
    if (SegmentNumber() == cost.busiestSegment && HasControl()) return TryScanCrowd(player);
    bot.Act();
    return false;
  };
  player.Await("the scanner over the busiest crowd", playOn, 300s);
}

void MeasureFrames(Player& player, MeteredScreen& screen, Report& report) {
  screen.isOn = true;
  player.Run(kWarmUp);
  const FrameTimes frames = TimeFrames(player, kFrames);
  report.Set("frame_ms_median", frames.Median());
  report.Set("frame_ms_p99", frames.Percentile(99));
  report.Set("cpu_ms_per_frame", frames.processorPerFrame);
  report.Set("allocations_per_idle_frame", AllocationsPerFrame(player));
}

void MeasureLogic(Player& player, MeteredScreen& screen, Report& report) {
  // With the screen off, the median is the base that both loads below are compared with.
  screen.isOn = false;
  const double logicMs = TimeFrames(player, kFrames).Median();
  report.Set("logic_ms_median", logicMs);
  // How many times longer a frame gets with the tenfold crowd: from 2 ms to 12 ms gives 6. A
  // figure of 10 would mean that the whole frame grows in step with the crowd.
  report.Set("crowd_scaling", FrameMsWith(player, {"Crowd", MultiplyCrowd}) / logicMs);
  const Prefab tweens("Tweens", [](Object& object) { object.Add<TweenLoad>(); });
  // The added milliseconds, turned into nanoseconds and shared among the tweens: 3 ms against 2 ms
  // makes 100 ns each.
  report.Set("tween_ns", (FrameMsWith(player, tweens) - logicMs) * 1e6 / kTweens);
}

void SetPeaks(std::span<const LevelCost> costs, Report& report) {
  // Finds the level where the figure is highest, then reads that same figure from it. `costs` must
  // not be empty.
  const auto most = [costs](auto figure) { return std::invoke(figure, std::ranges::max(costs, {}, figure)); };
  report.Set("draw_calls_max", most([](const LevelCost& cost) { return cost.peak.drawCalls; }));
  report.Set("triangles_max", most([](const LevelCost& cost) { return cost.peak.triangles; }));
  report.Set("reload_ms_max", most(&LevelCost::reloadMs));
}

std::vector<LevelCost> SurveyChosenLevels(Player& player, MeteredScreen& screen, Arguments& arguments,
                                          Report& report) {
  const int count = content::LoadCampaign()->LevelCount();
  const std::optional<int> level = arguments.TakeNumber("--level", 1, count);
  // "--level 3" alone surveys 3 to 3, "--level 3 --to 5" surveys 3 to 5, "--to 4" alone 1 to 4,
  // and no option the whole campaign. The lower limit of "--to" keeps the range from running
  // backwards.
  const int first = level.value_or(1);
  const int last = arguments.TakeNumber("--to", first, count).value_or(level.value_or(count));
  arguments.ExpectNoMore();
  player.display = &screen;
  std::vector<LevelCost> costs = SurveyLevels(player, screen, first, last, report);
  SetPeaks(costs, report);
  return costs;
}

void RunBudget(Arguments& arguments, Report& report) {
  // Declared before the player, which keeps a pointer to it, and so destroyed after it.
  MeteredScreen screen;
  Player player;
  SurveyChosenLevels(player, screen, arguments, report);
}

void RunBench(Arguments& arguments, Report& report) {
  MeteredScreen screen;
  Player player;
  const LevelCost busiest =
      std::ranges::max(SurveyChosenLevels(player, screen, arguments, report), {}, &LevelCost::processorMs);
  // Segment 0 stands for a level without a crowd, where `ScanCrowdOf` would have nothing to aim
  // at.
  if (busiest.busiestSegment == 0) throw PlayError("a chase has no crowd to scan");
  report.Progress("timing level {}, segment {}", busiest.level, busiest.busiestSegment);
  // Nothing needs to be drawn on the way to the crowd.
  screen.isOn = false;
  ScanCrowdOf(player, busiest);
  MeasureFrames(player, screen, report);
  // Before the scene is loaded with more than the game ever has.
  report.Set("peak_rss_mb", PeakMemoryMegabytes());
  MeasureLogic(player, screen, report);
}

}  // namespace

const Mode kBudget{
    "budget", "[--level N [--to M]]",
    "  The bot plays the levels, looking all around, and prints what each costs. Four frames a second are\n"
    "  drawn; the budget is 200 draw calls and 120,000 triangles, shadows and UI included.",
    RunBudget};

const Mode kBench{
    "bench", "[--level N [--to M]]",
    "  Does what `budget` does, then times the costliest segment with the scanner over its crowd: 540 x "
    "960,\n"
    "  uncapped, waiting for the GPU each frame. Allocations are calls of operator new on the game's thread.",
    RunBench};

}  // namespace playtest
