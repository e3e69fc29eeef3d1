#include "content/screens/panels.h"
#include "content/screens/screens.h"
#include "game/core/level_controller.h"

namespace content {
namespace {

Object& AddCover(Object& canvas, std::string name) {
  Object& cover = AddPanel(canvas, std::move(name), Stretched(), kDim.WithAlpha(1)).Host();
  AddImage(cover, "Mark", At(kMiddle, {0, 100}, {300, 300}), "logo_mark");
  AddLabel(cover, "Caption", At(kMiddle, {0, -140}, {800, 100}), "Loading...", 76);
  return cover;
}

}  // namespace

void BuildLoadingOverlay(const GameScene& scene) {
  Object& canvas = AddCanvas(*scene.root, "Loading", kLoadingSortOrder).Host();
  Object& overlay = AddCover(canvas, "LoadingScreen");
  overlay.Get<Image>()->raycastTarget = true;
  overlay.SetActive(false);
  scene.levelController->LoadingScreen = overlay;

  // The overlay goes with the old scene, so the new one opens behind a copy that fades away.
  Object& curtain = AddCover(canvas, "Curtain");
  WhileShown(curtain, [group = Ref(&curtain.Add<CanvasGroup>())](TweenMaker tweens, Ref<Object> self) {
    return tweens.Fade(group, 0, 0.4f).With(Ease::InQuad).OnComplete([self] { self->SetActive(false); });
  });
}

}  // namespace content
