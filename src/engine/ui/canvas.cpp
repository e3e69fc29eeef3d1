#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace engine {
namespace {

PerRun<std::vector<Canvas*>> canvases;

bool TakesTouchAt(const Graphic& graphic, Vec2 screenPoint) {
  if (!graphic.raycastTarget || !graphic.IsEnabled()) return false;
  const Object& object = graphic.Host();
  // Scaled to nothing, every point of the screen would map to the object's pivot.
  if (std::abs(object.Scale().x * object.Scale().y) < 1e-6f) return false;
  return AreaOf(object).Contains(object.ToLocal({screenPoint, object.Position().z}));
}

void CollectHits(const Object& object, Vec2 screenPoint, std::vector<Ref<Graphic>>& results) {
  if (!object.IsActive()) return;
  if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && !group->blocksRaycasts) return;
  for (int i = object.ChildCount() - 1; i >= 0; --i) CollectHits(object.Child(i), screenPoint, results);
  const Ref<Graphic> graphic = object.Get<Graphic>();
  if (graphic && TakesTouchAt(*graphic, screenPoint)) results.push_back(graphic);
}

}  // namespace

const std::vector<Canvas*>& Canvas::All() {
  // Sorted here, since `sortOrder` may be set after the canvas has joined.
  if (!std::ranges::is_sorted(*canvases, {}, &Canvas::sortOrder)) {
    std::ranges::stable_sort(*canvases, {}, &Canvas::sortOrder);
  }
  return *canvases;
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<Ref<Graphic>>& results) const {
  if (raycasts) CollectHits(Host(), screenPoint, results);
}

void Canvas::OnEnable() { canvases->push_back(this); }

void Canvas::OnDisable() { std::erase(*canvases, this); }

}  // namespace engine
