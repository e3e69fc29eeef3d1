/*
 * Finds the row of pills that holds the current level, colours it by progress and pops it in. The
 * rows count as one long run of levels, in the order of `sets`.
 */
#include "game/ui/main_menu_proression.h"

#include "game/core/level_controller.h"
#include "game/core/player_prefs_controller.h"

namespace game {
namespace {

bool IsNextLevelBonus() {
  const auto& levels = LevelController::Instance->levels;
  const int index = PlayerPrefsController::GetCurrentLevel();
  // An index outside the list falls back to the first level; an empty list makes `at` throw.
  return levels.at(index >= 0 && index < std::ssize(levels) ? index : 0).bonusLevel;
}

}  // namespace

void MainMenuProression::OnFirstFrame() {
  currentLevelIndex = PlayerPrefsController::GetCurrentLevel();
  UpdateUI();
}

void MainMenuProression::UpdateUI() {
  if (IsNextLevelBonus()) return;
  for (const LevelSet& set : sets) set.panel->SetActive(false);
  int total = 0;
  for (const LevelSet& set : sets) {
    // `first` is the total before this row. With two rows of 5, level index 7 gives `first` 5 and
    // `total` 10 in the second row, so pill 2 is yellow.
    const int first = std::exchange(total, total + static_cast<int>(set.pills.size()));
    if (currentLevelIndex < total) return ShowSet(set, currentLevelIndex - first);
  }
  Log::Warning("[MainMenuProression] Current level {} exceeds total pills {}. Hiding all panels.",
               currentLevelIndex, total);
}

void MainMenuProression::ShowSet(const LevelSet& set, int nextPill) {
  set.panel->SetActive(true);
  for (int pill = 0; pill < std::ssize(set.pills); ++pill) {
    set.pills[pill]->sprite = pill < nextPill ? greenSprite : pill == nextPill ? yellowSprite : graySprite;
  }
  Start(PopIn(set.panel));
}

Routine MainMenuProression::PopIn(Ref<Object> panel) {
  KillTweensOf(panel);
  co_await NextFrame();
  // A starting scale outside 0 to 1 is clamped.
  panel->SetLocalScale(kOne * Clamp01(appearStartScale));
  Tweens().Scale(panel, kOne, appearDuration).With(Ease::OutBack).Unscaled();
}

}  // namespace game
