#pragma once

#include "game/prelude.h"

namespace game {

/// Holds the loading panel back behind the privacy panel until the policy has been accepted once.
class PrivacyPanelManager : public Component {
 public:
  Ref<Object> privacyPanelObject;
  Ref<Object> loadingUIPanelObject;

  void OnAccept();
  void OnPrivacyLink();

 private:
  void OnFirstFrame() override;

  void ShowPanels(bool accepted);
};

}  // namespace game
