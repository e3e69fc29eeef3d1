/*
 * Answers questions about the screen by walking the active objects and asking the UI's own hit
 * test. `Shown` and `TextOf` search the whole world by name, whether or not a finger could reach
 * the object. The button queries start from the canvases and keep only buttons that pass
 * `TouchPointOf`, and the lookup by name and the report both build on that list.
 */
#include "screen_sight.h"

#include <algorithm>

#include "engine/device/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace playtest {
namespace {

/// Nobody aims at a button that is still popping in or already shrinking away.
constexpr float kLeastButtonScale = 0.8f;

// The last part must be the object's own name; the parts before it may belong to any ancestors in
// that order, with others in between. "PausePanel/MusicButton" thus also finds a button that sits
// in a row inside the panel.
bool IsNamed(const Object& object, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  // Without a slash, `npos + 1` wraps round to 0 and the whole name is compared.
  if (object.name != name.substr(slash + 1)) return false;
  if (slash == name.npos) return true;
  for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
    if (IsNamed(*above, name.substr(0, slash))) return true;
  }
  return false;
}

/// Depth first, until `matches` says so.
template <class Predicate>
Ref<Object> FindActive(Object& object, const Predicate& matches) {
  // An inactive object hides everything below it.
  if (!object.IsActive()) return {};
  if (matches(object)) return object;
  for (const auto& child : object.Children()) {
    if (const Ref<Object> found = FindActive(*child, matches)) return found;
  }
  return {};
}

bool IsUnlocked(const Button& button) {
  for (Ref<Object> object = button.Host(); object; object = object->Parent()) {
    // A single locked group anywhere above the button is enough to lock it.
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return button.interactable && button.IsEnabled();
}

std::optional<Vec2> TouchPointOf(const Object& object) {
  const Ref<Button> button = object.Get<Button>();
  // The absolute value lets mirrored buttons, whose scale is negative, pass.
  if (!button || !IsUnlocked(*button) || std::abs(object.Scale().y) < kLeastButtonScale) return {};
  const Vec2 point = object.ToWorld({AreaOf(object).At({0.5f, 0.5f}), 0});
  const Ref<Graphic> topmost = IsOnScreen(point) ? EventSystem::GraphicAt(point) : nullptr;
  // The topmost graphic may be a label or icon inside the button, so its nearest button is
  // compared. Anything else over the middle rules the button out, even if its edges are free.
  if (!topmost || topmost->Host().GetInParent<Button>() != button) return {};
  return point;
}

}  // namespace

Ref<Object> Shown(std::string_view name) {
  return FindActive(Scenes::World(), [name](const Object& object) { return IsNamed(object, name); });
}

std::string TextOf(std::string_view name) {
  const auto isLabel = [](const Object& object) { return static_cast<bool>(object.Get<Label>()); };
  const Ref<Object> shown = Shown(name);
  const Ref<Object> label = shown ? FindActive(*shown, isLabel) : nullptr;
  return label ? label->Get<Label>()->text : "";
}

std::vector<LiveButton> LiveButtons() {
  std::vector<LiveButton> buttons;
  for (Canvas* canvas : Canvas::All()) {
    FindActive(canvas->Host(), [&](Object& object) {
      if (const auto point = TouchPointOf(object)) buttons.push_back({object, *point});
      // Never a match, so the search goes on through every active object of the canvas.
      return false;
    });
  }
  std::ranges::reverse(buttons);
  return buttons;
}

std::optional<LiveButton> FindLiveButton(std::string_view name) {
  // A covered or locked button of the same name is passed over in favour of one that can be
  // pressed.
  for (const LiveButton& button : LiveButtons()) {
    if (IsNamed(*button.object, name)) return button;
  }
  return {};
}

std::string DescribeScreen() {
  std::string names;
  for (const LiveButton& button : LiveButtons()) names += ' ' + button.object->name;
  return names.empty() ? "no live button" : "live buttons:" + names;
}

bool IsOnScreen(Vec2 point) { return Area{{}, Screen::Size()}.Contains(point); }

}  // namespace playtest
