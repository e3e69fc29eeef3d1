#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// Reports each click of its object's button, or each showing of its object, to analytics.
class ButtonorScreenEvent : public Component {
 public:
  /// Wins over `isScreen`.
  bool isButton = false;
  bool isScreen = false;
  std::string PlacementName;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void LogAnalyticsEvents();
};

}  // namespace game
