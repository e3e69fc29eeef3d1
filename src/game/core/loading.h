#pragma once

#include <optional>
#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "game/prelude.h"

namespace game {

namespace Zorvik {

/// A loading panel: from its first frame on it loads a scene behind a bar, and lets that scene take over
/// when the bar is full.
class Loading : public Component {
 public:
  /// A splash loader needs one.
  std::optional<ShaderVariantCollection> svc;
  Ref<Image> progress;
  Ref<Label> loadingText;
  bool IsSplash = false;
  /// A splash loader first waits a while, to leave time for the app-open ad.
  bool ShowAppOpen = false;
  /// The scene's name.
  std::string target;

  /// Also starts a loader that is not the splash's.
  void SetScreen(std::string scene);
  /// Starts loading, unless that has happened already.
  void OnSceneLoad();

 private:
  void OnFirstFrame() override;

  Routine PrepareSplash();
  Routine Load();
  void MoveBarTowards(float goal);

  bool hasStartedLoading = false;
};

}  // namespace Zorvik

}  // namespace game
