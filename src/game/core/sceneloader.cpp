/*
 * Loads a scene by its index while a bar follows the progress. `LoadScene` turns away an invalid
 * index before it starts the routine or unloads scene 0.
 */
#include "game/core/sceneloader.h"

#include "engine/scene/scenes.h"
#include "engine/ui/label.h"

namespace game {

void Sceneloader::OnCreate() { Label::SetFaceDilation(0); }

void Sceneloader::LoadScene() {
  if (sceneIndexToLoad < 0 || sceneIndexToLoad >= Scenes::Count()) {
    LogHere(LogLevel::Error,
            fmt::format("Invalid Scene Index: {}. Please check your Build Settings.", sceneIndexToLoad));
    return;
  }
  Start(Load());
  Scenes::Unload(0);
}

Routine Sceneloader::Load() {
  if (progressBar) progressBar->SetValue(0);
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneIndexToLoad);
  while (!load->isDone) {
    // Dividing by `kReady` makes the bar full when progress reaches that value, and the clamp
    // holds it there.
    const float share = Clamp01(load->progress / SceneLoad::kReady);
    if (progressBar) progressBar->SetValue(share);
    Log::Info("Loading progress: {:.7g}%", share * 100);
    co_await NextFrame();
  }
  co_await EndOfFrame();
  SetActiveIfSet(loadingScreen, false);
}

}  // namespace game
