/*
 * Checks how a desktop window stands in for a phone screen: where the game's picture sits in the
 * window, and how mouse, window and quit events reach the engine. The fixture opens a real SDL
 * window on the offscreen driver and feeds it through SDL's own queue. An event is pushed, pumped
 * by WindowEvents and followed by one engine step, after which the tests read Input or
 * Application.
 */
#include "desktop/window/window.h"

#include <csignal>

#include <SDL.h>

#include "desktop/window/window_events.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using namespace engine;

// The picture is at most three quarters as wide as it is high. At 1600 x 1000 it fills 1000 * 3 /
// 4 = 750 pixels, which leaves (1600 - 750) / 2 = 425 on the left; 750 x 1000 is exactly at the
// limit and has no bars.
TEST(Viewport, FillsAPortraitWindowAndIsCentredBetweenBarsInAWideOne) {
  const struct {
    int width, height, left, filled;
  } shapes[] = {{540, 960, 0, 540}, {300, 1200, 0, 300}, {750, 1000, 0, 750}, {1600, 1000, 425, 750}};
  for (const auto& shape : shapes) {
    const PixelRect viewport = ViewportWithin(shape.width, shape.height);
    EXPECT_EQ(std::tuple(viewport.x, viewport.y, viewport.width, viewport.height),
              std::tuple(shape.left, 0, shape.filled, shape.height));
  }
}

/// A window of 1000 x 480 that nobody sees, so the game fills the 360 pixels from x = 320 at 4 units a pixel.
class WideWindow : public EngineTest {
 protected:
  WideWindow() {
    // The driver hint must be set before the window is made, since SDL reads it when video starts.
    // Override priority lets it win over an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    window.emplace();
    events.emplace(*window);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 480);
    // The screen is fitted by hand to the viewport of the resized window, so the expected units
    // follow from 1000 x 480.
    Screen::Fit({window->Viewport().width, window->Viewport().height});
  }

  // SDL copies the event into its queue, so passing the address of a parameter is fine. The step
  // comes after the pump so that the new input belongs to the frame the test then looks at.
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    events->Pump();
    Step();
  }
  void SendButton(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{type};
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    Send(event);
  }
  void SendMotion(int x, int y) {
    SDL_Event event{SDL_MOUSEMOTION};
    event.motion.x = x;
    event.motion.y = y;
    Send(event);
  }
  void SendWindow(SDL_WindowEventID what) {
    SDL_Event event{SDL_WINDOWEVENT};
    event.window.event = what;
    Send(event);
  }

  // Optional, so that the constructor can set the driver hint first. `events` is built from the
  // window and stands after it, which also destroys it first.
  std::optional<Window> window;
  std::optional<WindowEvents> events;
};

TEST_F(WideWindow, TheLeftButtonIsAFingerThatStaysOnTheScreenWhenDraggedOntoABar) {
  SendButton(SDL_MOUSEBUTTONDOWN, 420, 30);
  EXPECT_TRUE(Input::PointerWentDown());
  // x is (420 - 320) * 4 = 400, and y counts from the bottom: (480 - 30) * 4 = 1800.
  EXPECT_EQ(Input::PointerPosition(), Vec2(400, 1800));

  SendMotion(990, 380);
  // Pixel 990 is on the right bar, so x is held at the edge: 360 * 4 = 1440. y is (480 - 380) * 4
  // = 400.
  EXPECT_EQ(Input::PointerPosition(), Vec2(1440, 400));

  SendButton(SDL_MOUSEBUTTONUP, 990, 380);
  EXPECT_TRUE(Input::PointerWentUp());
}

TEST_F(WideWindow, AClickOnABarAnotherButtonAndAHoveringMouseAreNoTouches) {
  SendButton(SDL_MOUSEBUTTONDOWN, 100, 200);
  SendButton(SDL_MOUSEBUTTONDOWN, 500, 200, SDL_BUTTON_RIGHT);
  SendMotion(500, 240);
  EXPECT_TRUE(Input::Touches().empty());
  // Pixel (500, 240) is 180 of 360 across and 240 of 480 down, the middle of the picture.
  EXPECT_EQ(Input::HoverPosition(), Screen::Center());

  SendWindow(SDL_WINDOWEVENT_LEAVE);
  EXPECT_FALSE(Input::HoverPosition());
}

TEST_F(WideWindow, MinimisingPausesTheApplicationAndLosingFocusDoesNot) {
  const std::pair<SDL_WindowEventID, bool> steps[] = {{SDL_WINDOWEVENT_FOCUS_LOST, false},
                                                      {SDL_WINDOWEVENT_MINIMIZED, true},
                                                      {SDL_WINDOWEVENT_RESTORED, false}};
  for (const auto& [what, paused] : steps) {
    SendWindow(what);
    EXPECT_EQ(Application::IsPaused(), paused);
    EXPECT_EQ(events->minimised(), paused);
  }
}

TEST_F(WideWindow, BeingAskedToEndIsAQuitLikeAnyOther) {
  events->Pump();
  EXPECT_FALSE(events->quitWanted());
  // The signal is handled before raise returns, so the very next pump has to report it. Left
  // unhandled, SIGTERM would end the test program.
  std::raise(SIGTERM);
  events->Pump();
  EXPECT_TRUE(events->quitWanted());
}

}  // namespace
}  // namespace desktop
