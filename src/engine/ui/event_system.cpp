/*
 * Turns the touches and the mouse position into enter, exit, down, up and click calls on UI
 * objects. Each dispatch first records what lies under every finger, then sends exits and enters,
 * and last handles presses and releases. The per-run `pointers` state carries fingers and entered
 * objects from one dispatch to the next. Its finger list must match `Input::Touches` index by
 * index, which LocateFingers sets up before anything else runs.
 */
#include <algorithm>

#include "engine/application.h"
#include "engine/base/per_run.h"
#include "engine/device/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

struct Finger {
  int id = 0;
  bool overUi = false;
  Ref<Object> under = {};    ///< The object whose handlers would hear of this finger now.
  Ref<Object> pressed = {};  ///< The one that it went down on, until that is released.
};

struct Pointers {
  std::vector<Finger> fingers;  ///< One for each of `Input::Touches`, in its order.
  // Objects under a finger or the mouse, each listed once; `enteredBefore` holds those of the
  // previous dispatch.
  std::vector<Ref<Object>> entered;
  std::vector<Ref<Object>> enteredBefore;
  // Working list of GraphicAt, overwritten by its next call.
  std::vector<Ref<Graphic>> hits;
};

PerRun<Pointers> pointers;

// An object without a Button passes on its active state and its groups alone.
bool IsUsable(Ref<Object> object) {
  if (!object || !object->IsActive()) return false;
  const Ref<Button> button = object->Get<Button>();
  if (button && !(button->interactable && button->IsEnabled())) return false;
  // Starts at the object itself, so a locked group on it or on any ancestor locks it.
  for (; object; object = object->Parent()) {
    if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>(); group && !group->interactable)
      return false;
  }
  return true;
}

Ref<Object> HandlerOf(Ref<Graphic> graphic) {
  if (!graphic) return {};
  const Ref<Component> handler = graphic->Host().GetInParent<PointerHandler>().As<Component>();
  // If the handler found is locked, the search does not go on to one further up, so a disabled
  // button does not pass its touch to a panel behind it.
  return handler && IsUsable(handler->Host()) ? Ref<Object>(handler->Host()) : nullptr;
}

void Send(Ref<Object> object, void (PointerHandler::*message)()) {
  if (object) RunGuarded(object, [&] { object->SendMessage(message); });
}

bool Has(const std::vector<Ref<Object>>& objects, Ref<Object> object) {
  return std::ranges::count(objects, object) > 0;
}

/// Runs before any handler does, so that what a handler hides still counts as touched in this frame.
void LocateFingers() {
  auto& fingers = pointers->fingers;
  const std::span<const Touch> touches = Input::Touches();
  // A touch that has just begun may reuse the id of an earlier one, so the old entry goes too and
  // its `pressed` is not carried over.
  std::erase_if(fingers, [&](const Finger& finger) {
    const auto touch = std::ranges::find(touches, finger.id, &Touch::fingerId);
    return touch == touches.end() || touch->phase == TouchPhase::Began;
  });
  for (std::size_t i = 0; i < touches.size(); ++i) {
    // The entries left line up with the first touches, provided that new touches are listed last:
    // with finger 0 gone and 2 new, [1] grows to [1, 2].
    if (i == fingers.size()) fingers.push_back({touches[i].fingerId});
    const Ref<Graphic> graphic = EventSystem::GraphicAt(touches[i].position);
    // Taken from the graphic, not the handler, so a plain backdrop or a locked button counts as UI
    // as well.
    fingers[i].overUi = static_cast<bool>(graphic);
    fingers[i].under = HandlerOf(graphic);
  }
}

/// An object is entered while any finger or the mouse is on it, so a click's press does not enter it anew.
void SendEntersAndExits() {
  auto& entered = pointers->entered;
  auto& before = pointers->enteredBefore;
  before.swap(entered);
  entered.clear();
  const auto enter = [&](Ref<Object> object) {
    if (object && !Has(entered, object)) entered.push_back(object);
  };
  for (const Finger& finger : pointers->fingers) enter(finger.under);
  if (const auto hover = Input::HoverPosition()) enter(HandlerOf(EventSystem::GraphicAt(*hover)));
  // Both lists are complete before the first handler runs, and exits go out ahead of enters.
  for (const Ref<Object> object : before) {
    if (!Has(entered, object)) Send(object, &PointerHandler::OnPointerExit);
  }
  for (const Ref<Object> object : entered) {
    if (!Has(before, object)) Send(object, &PointerHandler::OnPointerEnter);
  }
}

bool IsHeld(Ref<Object> object) {
  return std::ranges::count(pointers->fingers, object, &Finger::pressed) > 0;
}

void Press(Finger& finger) {
  // A second finger on a held object is ignored, so each OnPointerDown is paired with one finger's
  // release.
  if (!IsUsable(finger.under) || IsHeld(finger.under)) return;
  finger.pressed = finger.under;
  Send(finger.pressed, &PointerHandler::OnPointerDown);
}

void Release(Finger& finger, bool mayClick) {
  // Cleared before the handlers run, so the object no longer counts as held and is not released
  // twice.
  const Ref<Object> object = std::exchange(finger.pressed, {});
  // Settled before OnPointerUp, so a handler that hides or locks the button there does not cancel
  // the click.
  const bool clicked = mayClick && object == finger.under && IsUsable(object);
  Send(object, &PointerHandler::OnPointerUp);
  if (!clicked) return;
  if (const Ref<Button> button = object->Get<Button>()) button->onClick.Raise();
}

}  // namespace

bool EventSystem::IsTouchOverUi(int fingerId) {
  const auto finger = std::ranges::find(pointers->fingers, fingerId, &Finger::id);
  return finger != pointers->fingers.end() && finger->overUi;
}

bool EventSystem::IsPointerOverUi() { return !pointers->fingers.empty() && pointers->fingers.front().overUi; }

Ref<Graphic> EventSystem::GraphicAt(Vec2 screenPoint) {
  auto& hits = pointers->hits;
  hits.clear();
  const std::vector<Canvas*>& canvases = Canvas::All();
  // Goes from the highest `sortOrder` down and stops at the first canvas with a hit.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && hits.empty(); ++canvas) {
    if ((*canvas)->deviceSide || !Application::IsPaused()) (*canvas)->Raycast(screenPoint, hits);
  }
  return hits.empty() ? nullptr : hits.front();
}

void detail::DispatchPointerEvents() {
  LocateFingers();
  SendEntersAndExits();
  for (std::size_t i = 0; i < pointers->fingers.size(); ++i) {
    Finger& finger = pointers->fingers[i];
    const Touch& touch = Input::Touches()[i];
    if (touch.phase == TouchPhase::Began) {
      Press(finger);
    } else if (finger.pressed && (touch.IsLifted() || !IsUsable(finger.pressed))) {
      // Also reached when the object is hidden or locked under a resting finger; the phase is not
      // Ended then, so no click follows.
      Release(finger, touch.phase == TouchPhase::Ended);
    }
  }
}

}  // namespace engine
