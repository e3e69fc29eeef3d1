/*
 * Queues the platform's touch and key reports, and turns them into a view that stays fixed for one
 * frame. `BeginInputFrame` drops lifted touches, ages the others, then applies reports in order
 * until one has to wait. The queries read only the result; hover skips the queue and is replaced
 * directly.
 */
#include "engine/device/input.h"

#include <vector>

#include "engine/base/per_run.h"
#include "engine/device/display.h"

namespace engine {
namespace {

struct Report {
  TouchPhase phase;
  int fingerId;
  Vec2 position;
};

struct InputState {
  std::vector<Report> reports;
  std::vector<Touch> touches;
  std::vector<Key> pressedKeys;
  std::vector<Key> keysDown;
  Vec2 pointer = Screen::kReferenceSize * 0.5f;
  std::optional<Vec2> hover;
  bool cancelWanted = false;
};

PerRun<InputState> input;

/// False when the report has to wait for the next frame.
bool Apply(const Report& report) {
  const auto touch = std::ranges::find(input->touches, report.fingerId, &Touch::fingerId);
  if (touch == input->touches.end()) {
    // A move or release of an unknown finger is dropped but counts as applied, so it cannot block
    // the queue. This also swallows what a finger still reports after its touch was cancelled.
    if (report.phase == TouchPhase::Began) input->touches.push_back({report.fingerId, report.position, {}});
    return true;
  }
  // Press, move and release in one batch take two frames: the first shows Began, the second
  // applies both the move and the release and shows Ended with the move's delta.
  if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
  if (report.phase == TouchPhase::Ended) {
    touch->phase = TouchPhase::Ended;
  } else if (report.position != touch->position) {
    // Several moves in one frame add up, so the delta covers the whole way.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

// Erasing keeps the order, so once the oldest finger is gone the next oldest becomes touch 0 and
// the pointer jumps to it.
const Touch* FirstTouch() { return input->touches.empty() ? nullptr : &input->touches.front(); }

}  // namespace

std::span<const Touch> Input::Touches() { return input->touches; }
Vec2 Input::PointerPosition() { return input->pointer; }
bool Input::PointerWentDown() { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }
bool Input::PointerIsHeld() { return FirstTouch() && !FirstTouch()->IsLifted(); }
bool Input::PointerWentUp() { return FirstTouch() && FirstTouch()->IsLifted(); }
bool Input::KeyWentDown(Key key) { return std::ranges::count(input->keysDown, key) > 0; }
std::optional<Vec2> Input::HoverPosition() { return input->hover; }

void InputFeed::Press(int fingerId, Vec2 position) {
  input->reports.push_back({TouchPhase::Began, fingerId, position});
}
void InputFeed::Move(int fingerId, Vec2 position) {
  input->reports.push_back({TouchPhase::Moved, fingerId, position});
}
void InputFeed::Release(int fingerId) { input->reports.push_back({TouchPhase::Ended, fingerId, {}}); }
void InputFeed::Hover(std::optional<Vec2> position) { input->hover = position; }
void InputFeed::PressKey(Key key) { input->pressedKeys.push_back(key); }

void InputFeed::CancelTouches() {
  // A queued press that has not become a touch yet vanishes without a trace.
  input->reports.clear();
  input->cancelWanted = true;
}

void detail::BeginInputFrame() {
  // This comes before the phases are rewritten, or a lifted touch would turn Stationary and live
  // on.
  std::erase_if(input->touches, [](const Touch& touch) { return touch.IsLifted(); });
  const bool cancel = std::exchange(input->cancelWanted, false);
  for (Touch& touch : input->touches) {
    touch.phase = cancel ? TouchPhase::Cancelled : TouchPhase::Stationary;
    touch.delta = {};
  }
  auto waiting = input->reports.begin();
  while (waiting != input->reports.end() && Apply(*waiting)) ++waiting;
  // Everything behind the first waiting report stays too, even for other fingers, which preserves
  // the order of arrival.
  input->reports.erase(input->reports.begin(), waiting);
  if (FirstTouch()) input->pointer = FirstTouch()->position;
  // The swap shows each key press for one frame and reuses both buffers.
  input->keysDown.swap(input->pressedKeys);
  input->pressedKeys.clear();
}

}  // namespace engine
