#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// A row of pills, one per level.
struct LevelSet {
  Ref<Object> panel;
  std::vector<Ref<Image>> pills;
};

/// Shows the row that holds the next level: played levels green, the next yellow, later ones gray. Before a
/// bonus level it leaves the rows as the scene made them.
class MainMenuProression : public Component {
 public:
  std::vector<LevelSet> sets;
  Sprite greenSprite, yellowSprite, graySprite;
  float appearDuration = 0.4f;
  float appearStartScale = 0;

  void UpdateUI();

 private:
  void OnFirstFrame() override;

  void ShowSet(const LevelSet& set, int nextPill);
  Routine PopIn(Ref<Object> panel);

  int currentLevelIndex = 0;
};

}  // namespace game
