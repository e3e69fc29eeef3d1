#pragma once

#include <optional>
#include <span>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
enum class Key { Space };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// This frame's input, in screen units. The left mouse button is a finger, and touch 0 drives the pointer.
class Input {
 public:
  /// Oldest first. A lifted finger is still here for the frame in which it ended.
  static std::span<const Touch> Touches();

  /// Where touch 0 is or last was.
  static Vec2 PointerPosition();
  static bool PointerWentDown();
  static bool PointerIsHeld();
  static bool PointerWentUp();

  static bool KeyWentDown(Key key);

  /// A mouse with no button held; only the UI's enter and leave read this.
  static std::optional<Vec2> HoverPosition();
};

/// How the platform reports input; the game sees it from the next frame. A finger changes phase once a
/// frame at most, so a press and release that arrive together are seen in two frames.
class InputFeed {
 public:
  static void Press(int fingerId, Vec2 position);
  static void Move(int fingerId, Vec2 position);
  static void Release(int fingerId);
  /// Ends every touch with no click, as when the application loses the screen.
  static void CancelTouches();
  static void Hover(std::optional<Vec2> position);
  static void PressKey(Key key);
};

namespace detail {
void BeginInputFrame();
}

}  // namespace engine
