#pragma once

#include "engine/ui/slider.h"
#include "game/prelude.h"

namespace game {

/// A plain loader: from its first frame on it loads a scene by index and shows how far it has come.
class Sceneloader : public Component {
 public:
  int sceneIndexToLoad = 0;
  Ref<Object> loadingScreen;  ///< Optional: switched off when the load is done.
  Ref<Slider> progressBar;    ///< Optional.

  void LoadScene();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { LoadScene(); }

  Routine Load();
};

}  // namespace game
