#pragma once

#include "game/prelude.h"

namespace game {

/// Shows the menu's bases for as long as its panel is on screen.
class MetUiPanel : public Component {
 public:
  Ref<Object> MetaBase;
  /// Switched off with the panel's opening, and not on again.
  std::vector<Ref<Object>> DisableObjects;

 private:
  void OnEnable() override {
    SetActiveIfSet(MetaBase, true);
    for (const Ref<Object> object : DisableObjects) SetActiveIfSet(object, false);
  }
  void OnDisable() override { SetActiveIfSet(MetaBase, false); }
};

}  // namespace game
