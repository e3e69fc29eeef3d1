/*
 * Loads the target scene in the background while a bar creeps towards the load's progress, and
 * lets the scene take over once the bar is nearly full. A splash loader first warms up its
 * shaders, then joins the same Load routine. hasStartedLoading makes sure that one load is started
 * per loader.
 */
#include "game/core/loading.h"

#include <utility>

#include "engine/base/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/audio/audio_controller.h"

namespace game {

namespace Zorvik {
namespace {

constexpr float kAppOpenFill = 0.1f;
constexpr float kAppOpenHold = 3;
constexpr float kEmptyBarHold = 0.1f;
constexpr float kFillPerSecond = 0.3f;
constexpr float kTexturesFill = 0.33f;
constexpr float kSceneFill = 0.66f;
constexpr float kFullEnough = 0.99f;

}  // namespace

void Loading::OnFirstFrame() {
  if (!IsSplash) return OnSceneLoad();
  if (!std::exchange(hasStartedLoading, true)) Start(PrepareSplash());
}

void Loading::SetScreen(std::string scene) {
  target = std::move(scene);
  if (!IsSplash) OnSceneLoad();
}

void Loading::OnSceneLoad() {
  if (!std::exchange(hasStartedLoading, true)) Start(Load());
}

Routine Loading::PrepareSplash() {
  if (ShowAppOpen) {
    progress->fillAmount = kAppOpenFill;
    co_await Seconds(kAppOpenHold);
  }
  svc.value().WarmUp();
  co_await NextFrame();
  // Called directly, as OnSceneLoad() would do nothing now that the flag is set.
  co_await Load();
}

Routine Loading::Load() {
  AudioController::Instance->SetManagedMusicMute(true);
  ReleaseUnusedAssets();
  co_await NextFrame();
  progress->fillAmount = 0;
  co_await Seconds(kEmptyBarHold);

  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(target);
  load->allowActivation = false;
  while (!load->isDone) {
    co_await EndOfFrame();
    // The shift makes the bar's goal 1 when the load's progress reaches kReady.
    MoveBarTowards(load->progress + (1 - SceneLoad::kReady));
    if (progress->fillAmount >= kFullEnough) load->allowActivation = true;
  }
}

void Loading::MoveBarTowards(float goal) {
  float& fill = progress->fillAmount;
  const float step = kFillPerSecond * Time::Delta();
  // Moves at most 0.3 a second either way, so filling the bar takes over three seconds however
  // fast the load is.
  fill = std::clamp(goal, fill - step, fill + step);
  if (fill >= kTexturesFill)
    loadingText->text = fill < kSceneFill ? "Loading Textures..." : "Loading Scene...";
}

}  // namespace Zorvik

}  // namespace game
