#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

/// The root of a tree of UI objects; it covers the screen.
class Canvas : public Component {
 public:
  /// Higher is drawn later and touched first.
  int sortOrder = 0;
  /// Whether its graphics take touches at all.
  bool raycasts = true;
  /// Belongs to the device, not the game: it also takes touches while the application is paused.
  bool deviceSide = false;

  /// The enabled canvases, in the order they are drawn.
  static const std::vector<Canvas*>& All();

  /// Appends the graphics that take a touch at `screenPoint`, topmost first.
  void Raycast(Vec2 screenPoint, std::vector<Ref<Graphic>>& results) const;

  /// Calls `visit(graphic, alpha)` in drawing order, with the alpha of the groups above the graphic.
  template <class Visit>
  void ForEachVisible(Visit visit) const {
    VisitVisible(Host(), 1, visit);
  }

 private:
  void OnEnable() override;
  void OnDisable() override;

  template <class Visit>
  static void VisitVisible(const Object& object, float alpha, Visit& visit) {
    if (!object.IsActive()) return;
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0) return;
    const Ref<Graphic> graphic = object.Get<Graphic>();
    if (graphic && graphic->IsEnabled()) visit(*graphic, alpha);
    for (const auto& child : object.Children()) VisitVisible(*child, alpha, visit);
  }
};

/// Routes touches to the canvases.
class EventSystem {
 public:
  /// Right already in the touch's first frame, even if that touch has just hidden what it pressed.
  static bool IsTouchOverUi(int fingerId);
  static bool IsPointerOverUi();

  /// The topmost graphic that would take a touch at `screenPoint`, or empty.
  static Ref<Graphic> GraphicAt(Vec2 screenPoint);
};

namespace detail {
void DispatchPointerEvents();
}

}  // namespace engine
