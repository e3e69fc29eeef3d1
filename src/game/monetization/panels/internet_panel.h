#pragma once

#include "game/prelude.h"

namespace game {

/// Brings up the no-internet overlay whenever the device has no network; the game runs on beneath it. Lasts
/// for the whole run.
class InternetPanel : public Component {
 public:
  Ref<Object> internetPanel;

  /// The only way to hide the overlay. While still offline it opens Android's Wi-Fi settings instead.
  void OnOkInternetConnectionPanel();

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace game
