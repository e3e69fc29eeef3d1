#include <fmt/core.h>

#include "content/screens/panels.h"
#include "game/core/level_controller.h"
#include "game/core/player_prefs_controller.h"
#include "game/ui/main_menu_proression.h"

namespace content {
namespace {

constexpr int kLevelsInARow = 4;
constexpr Vec2 kPill{128, 48};

void AddRow(game::MainMenuProression& progress, const std::vector<game::LevelData>& levels, int first,
            int next) {
  const int end = std::min<int>(first + kLevelsInARow, std::ssize(levels));
  Object& row = AddPanel(progress.Host(), "Row", At(kMiddle, {}, {0, 92}), kShade, 46).Host();
  Row& layout = row.Add<Row>();
  layout.spacing = 14;
  layout.padding = 24;
  row.SetActive(next >= first && next < end);
  game::LevelSet& set = progress.sets.emplace_back(game::LevelSet{row, {}});
  for (int level = first; level < end; ++level) {
    // Coloured already, because before a chase the component leaves the rows as they are.
    const Sprite& sprite = level < next    ? progress.greenSprite
                           : level == next ? progress.yellowSprite
                                           : progress.graySprite;
    Image& pill = AddImage(row, "Pill", At(kMiddle, {}, kPill), sprite.name);
    if (levels[level].bossLevel) AddImage(pill.Host(), "Boss", At(kMiddle, {0, 6}, {84, 84}), "boss");
    if (levels[level].bonusLevel) AddImage(pill.Host(), "Chase", At(kMiddle, {0, 2}, {66, 66}), "star");
    set.pills.push_back(pill);
  }
}

}  // namespace

Object& AddLevelPills(const Screens& screens, Object& menu) {
  Object& holder = AddRect(menu, "Pills", At(kTop, {0, -480}, {}));
  auto& progress = holder.Add<game::MainMenuProression>();
  progress.greenSprite = {"pill_played"};
  progress.yellowSprite = {"pill_next"};
  progress.graySprite = {"pill_later"};
  const Ref<game::LevelController> controller = screens.scene.levelController;
  for (int first = 0; first < std::ssize(controller->levels); first += kLevelsInARow) {
    AddRow(progress, controller->levels, first, game::PlayerPrefsController::GetCurrentLevel());
  }
  const Ref<Label> caption = AddLabel(holder, "Level", At(kMiddle, {0, -96}, {600, 80}), {}, 62);
  WhenShown(holder, [=] { caption->text = fmt::format("LEVEL {}", controller->CurrentLevelIndex() + 1); });
  return holder;
}

}  // namespace content
