/*
 * Tests the current touches one by one against a cached list of canvases and stops at the first
 * hit. The hits are gathered in a list that is also kept between calls.
 */
#include "game/ui/ui_input_helper.h"

#include <algorithm>

#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace game {
namespace {

PerRun<std::vector<Ref<Canvas>>> cachedCanvases;
PerRun<std::vector<Ref<Graphic>>> raycastResults;

bool IsCacheStale() {
  return cachedCanvases->empty() ||
         std::ranges::any_of(*cachedCanvases, [](Ref<Canvas> canvas) { return !canvas; });
}

bool IsTouchOverUI(Vec2 touchPosition) {
  // Must be emptied for each touch, or a hit from an earlier one would count for this one too.
  raycastResults->clear();
  return std::ranges::any_of(*cachedCanvases, [&](Ref<Canvas> canvas) {
    if (canvas->raycasts && canvas->IsActiveAndEnabled()) canvas->Raycast(touchPosition, *raycastResults);
    return !raycastResults->empty();
  });
}

}  // namespace

bool UIInputHelper::IsPointerOverUI() {
  const auto touches = Input::Touches();
  if (touches.empty()) return false;
  if (IsCacheStale()) cachedCanvases->assign(Canvas::All().begin(), Canvas::All().end());
  return std::ranges::any_of(touches, IsTouchOverUI, &Touch::position);
}

}  // namespace game
