#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

// What is on the running game's screens. Nothing here changes anything.
//
// A `name` is an object's, optionally after those of some of its ancestors: "PausePanel/MusicButton".

namespace playtest {

using namespace engine;

/// The first active object of that name, or empty.
Ref<Object> Shown(std::string_view name);
inline bool Showing(std::string_view name) { return static_cast<bool>(Shown(name)); }

/// The text of the first active label on or below the shown object; empty when there is none.
std::string TextOf(std::string_view name);

/// A button that a finger can press now: it is unlocked, and the UI's hit test finds it at `point`.
struct LiveButton {
  Ref<Object> object;
  Vec2 point;
};

/// Topmost first.
std::vector<LiveButton> LiveButtons();
std::optional<LiveButton> FindLiveButton(std::string_view name);
inline bool CanTap(std::string_view name) { return FindLiveButton(name).has_value(); }

/// The live buttons in one line, for a report of what went wrong.
std::string DescribeScreen();

bool IsOnScreen(Vec2 point);

}  // namespace playtest
