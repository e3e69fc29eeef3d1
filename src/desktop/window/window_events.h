#pragma once

#include "desktop/window/window.h"

union SDL_Event;

namespace desktop {

/// Passes what happens to the window on to the running application.
class WindowEvents {
 public:
  explicit WindowEvents(const Window& window) : window(window) {}

  void Pump();

  /// The window was closed, or the process was asked to end.
  bool quitWanted() const { return quit; }
  bool minimised() const { return hidden; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(int what);
  void HandleFinger(const SDL_Event& event);
  void MoveMouse(int x, int y);
  void Press(int finger, engine::Vec2 windowPoint);
  void SetMinimised(bool on);

  const Window& window;
  bool quit = false;
  bool hidden = false;
};

}  // namespace desktop
