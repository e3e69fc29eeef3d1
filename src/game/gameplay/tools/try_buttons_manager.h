#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class AdEquipButton;

/// When created, shows one offer for a locked item; with nothing to offer, it brings up the hands itself.
/// On the first launch it leaves them to the tutorial.
class TryButtonsManager : public Component {
 public:
  /// All switched off to begin with.
  std::vector<Ref<AdEquipButton>> TryButtons;
  /// How many more times it looks when it finds nothing to offer.
  int maxlimit = 10;

 private:
  void OnCreate() override { CheckEquipableStatus(); }
  void CheckEquipableStatus();
  bool ShowOffer();
};

}  // namespace game
