/*
 * Runs the command that writes the pictures. It reads its arguments, sets up one offscreen context
 * and renderer, and lends them to one photographer after another, one for each series. An
 * exception ends its own series and counts as an error, and the next series still runs.
 */
#include "content/levels/campaign.h"
#include "desktop/render/gl_context.h"
#include "mode.h"
#include "photographer.h"

namespace playtest {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

void RunShots(Arguments& arguments, Report& report) {
  // Loaded first, because the number of levels limits `--level`.
  const int levelCount = content::LoadCampaign()->LevelCount();
  const std::optional<int> level = arguments.TakeNumber("--level", 1, levelCount);
  const std::filesystem::path folder = arguments.TakeWord("the folder");
  arguments.ExpectNoMore();

  // Must come before the first Photographer, which lists the folder when it is made.
  std::filesystem::create_directories(folder);
  const desktop::OffscreenContext context(kWidth, kHeight);
  desktop::Renderer renderer(context.rect());
  int pictures = 0;
  const auto takeSeries = [&](const std::string& series, const std::function<void(Photographer&)>& play) {
    // A new one for each series, so that its numbers start at 01 again.
    Photographer photographer(renderer, folder, series);
    report.Attempt([&] { play(photographer); });
    report.Progress("{}-*.png: {} pictures", (folder / series).string(), photographer.Count());
    pictures += photographer.Count();
  };
  if (!level) takeSeries("screen", PhotographScreens);
  // With `--level 7` both bounds are 7 and the loop runs once; without it, it goes from 1 to
  // `levelCount`.
  for (int number = level.value_or(1); number <= level.value_or(levelCount); ++number) {
    takeSeries(fmt::format("level{:02}", number),
               [number](Photographer& each) { PhotographLevel(each, number); });
  }
  report.Set("pictures", pictures);
  report.Set("errors", report.Errors());
}

}  // namespace

const Mode kShots{
    "shots", "DIR [--level N]",
    "  Writes a PNG of every screen and, of every level or that one, of each segment (plain, turned left and "
    "right,\n"
    "  each thief under the scanner, the hit, the panic) and of every second of its cut-scenes and chases.",
    RunShots};

}  // namespace playtest
