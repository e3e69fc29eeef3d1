/*
 * Drains SDL's event queue and passes what matters on to the game's input and pause state. The
 * left mouse button is treated as one more finger, so mouse and touch share Press, while positions
 * go through the window to become points of the game's screen. Being minimised or hidden pauses
 * the application until the window is shown again.
 */
#include "desktop/window/window_events.h"

#include <SDL.h>

#include "engine/application.h"
#include "engine/device/display.h"
#include "engine/device/input.h"

namespace desktop {

using namespace engine;

namespace {

/// No real finger's.
constexpr int kMouseFinger = -1;

bool IsOnScreen(Vec2 point) { return point == glm::clamp(point, Vec2(), Screen::Size()); }

}  // namespace

void WindowEvents::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window.event);
      break;
    case SDL_MOUSEMOTION:
      MoveMouse(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(kMouseFinger, Vec2(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // Released wherever the pointer is, so a press that began on the screen also ends when the
      // button is let go over a bar.
      if (event.button.button == SDL_BUTTON_LEFT) InputFeed::Release(kMouseFinger);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    case SDL_KEYDOWN:
      // Repeats of a held key are dropped, so holding space counts as one press.
      if (event.key.keysym.sym == SDLK_SPACE && !event.key.repeat) InputFeed::PressKey(Key::Space);
      break;
  }
}

void WindowEvents::HandleWindow(int what) {
  switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      SetMinimised(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      SetMinimised(false);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      InputFeed::Hover({});
      break;
  }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
  // Some systems report their trackpads' fingers too.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Keeping the lower 31 bits makes the number fit an int and never negative, so it cannot equal
  // kMouseFinger.
  const int finger = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
  // SDL gives finger positions as fractions of the window, whereas Press and ToScreen expect
  // window units.
  const Vec2 point = Vec2(event.tfinger.x, event.tfinger.y) * window.Size();
  if (event.type == SDL_FINGERDOWN) {
    Press(finger, point);
  } else if (event.type == SDL_FINGERMOTION) {
    InputFeed::Move(finger, window.ToScreen(point));
  } else {
    InputFeed::Release(finger);
  }
}

void WindowEvents::MoveMouse(int x, int y) {
  const Vec2 point = window.ToScreen(Vec2(x, y));
  // A drag that leaves the screen is held at its edge, but hovering gets the true point, so a
  // pointer over the bars is not taken to be at the edge.
  InputFeed::Move(kMouseFinger, glm::clamp(point, Vec2(), Screen::Size()));
  InputFeed::Hover(point);
}

void WindowEvents::Press(int finger, Vec2 windowPoint) {
  const Vec2 point = window.ToScreen(windowPoint);
  // Presses on the side bars are ignored.
  if (IsOnScreen(point)) InputFeed::Press(finger, point);
}

void WindowEvents::SetMinimised(bool on) {
  hidden = on;
  Application::SetPaused(PauseReason::Minimised, on);
}

}  // namespace desktop
