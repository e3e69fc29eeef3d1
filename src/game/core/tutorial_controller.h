#pragma once

#include "game/prelude.h"

namespace game {

class TutorialScript;

/// Brings up the hands and the hints when the first level's opening cut-scene stops.
class TutorialController : public Component {
 public:
  static inline Ref<TutorialController> Instance;

  Ref<game::TutorialScript> TutorialScript;
  Ref<Object> TutorialObject;
  /// Set by the time the first level has been instantiated.
  Ref<Director> introCutscene;

  void PlayTutorial();

 private:
  void OnCreate() override;
  void OnCutsceneStopped();
};

}  // namespace game
