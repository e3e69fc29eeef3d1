/*
 * Draws the progress of a base as a row of sections, one to a building, with a line of text below.
 * The sections and the text ask `shown` anew at each update, so they follow a change of base
 * without being told, and keep their last state while it returns nothing.
 */
#include "content/meta/base_progress.h"

#include <fmt/format.h>

#include "content/screens/widgets.h"
#include "game/meta/building_row.h"
#include "game/meta/meta_building.h"

namespace content {
namespace {

constexpr float kGap = 12;

std::string StatusOf(const game::BuildingRow& base) {
  for (const Ref<game::MetaBuilding> building : base.metaBuilding) {
    if (building->IsCompleted()) continue;
    // Rounding would turn 0.996 into 100% for a building that is not complete, so it stops at 99.
    const long percent = std::min(std::lround(building->CurrentProgress() * 100), 99L);
    return fmt::format("{}  {}%", building->Host().name, percent);
  }
  return "Complete!";
}

void AddSection(Object& bar, int index, int count, std::function<Ref<game::BuildingRow>()> shown) {
  const Vec2 size = AreaOf(bar).size / Vec2(count, 1);
  // Centred in its share of the bar, less the gap. With three sections in a bar 660 wide, the
  // middle one is centred at 330 and is 208 wide.
  const Place place = At(kMiddleLeft, {size.x * (index + 0.5f), 0}, size - Vec2(kGap, 0));
  const Ref<Image> fill = AddProgressBar(bar, "Section", place);
  KeepUpToDate(fill->Host(), [=] {
    const Ref<game::BuildingRow> base = shown();
    if (!base) return;
    // The base must have a building for each section, as `at` does not accept an index beyond the
    // last.
    const game::MetaBuilding& building = *base->metaBuilding.at(index);
    fill->fillAmount = building.CurrentProgress();
    fill->color = building.IsCompleted() ? kGo : kReward;
  });
}

}  // namespace

void AddBaseProgress(Object& parent, const Place& place, int sections,
                     std::function<Ref<game::BuildingRow>()> shown) {
  Object& bar = AddRect(parent, "BaseProgress", place);
  for (int i = 0; i < sections; ++i) AddSection(bar, i, sections, shown);
  const Ref<Label> status = AddLabel(bar, "Status", Across(kBottom, -48, 70), {}, 56);
  KeepUpToDate(bar, [=] {
    if (const Ref<game::BuildingRow> base = shown()) status->text = StatusOf(*base);
  });
}

}  // namespace content
