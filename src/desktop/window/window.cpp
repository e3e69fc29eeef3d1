/*
 * Opens the game's window with an OpenGL context, and converts between window units, pixels and
 * the game's screen. The constructor starts SDL's video, tries windows until one has a context,
 * adjusts size and swap interval to the driver, and shows the window last. The window stays hidden
 * until then, so the attempts are not seen. Context, window and SDL are released in that order.
 */
#include "desktop/window/window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "desktop/render/gl_context.h"
#include "desktop/render/picture.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/device/display.h"

namespace desktop {

using namespace engine;

namespace {

constexpr float kWidestShape = 3.0f / 4;
constexpr float kPortrait = Screen::kReferenceSize.x / Screen::kReferenceSize.y;
/// Of the desktop's height, leaving room for the title bar.
constexpr float kOpeningShare = 0.9f;
constexpr int kSmallestHeight = 400;
/// With no GPU every pixel costs, so the window opens no taller than this.
constexpr int kSoftwareHeight = 960;
constexpr int kSamples = 4;
constexpr int kIconSize = 128;

int WidthFor(int height) { return static_cast<int>(std::lround(height * kPortrait)); }

int OpeningHeight() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kSoftwareHeight;
  // The greatest height at which a portrait window still fits the desktop in both directions.
  const float room = std::min<float>(desktop.h, desktop.w / kPortrait);
  return std::max(kSmallestHeight, static_cast<int>(room * kOpeningShare));
}

/// With no display, SDL falls back to a driver whose windows nobody can see.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver chosen through the hint is accepted, so running without a display stays possible on
  // request.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void StartVideo() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Plainsight");
  // Otherwise a touch would arrive twice, as a finger and as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that brings the window to the front count as a press in the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
  }
  if (FellBackToNoDisplay()) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
  }
  // SDL may start text input along with video, and an input method could then take key presses
  // meant for the game.
  SDL_StopTextInput();
}

}  // namespace

PixelRect ViewportWithin(int width, int height) {
  // A window of 1600 by 1000 fills 750 pixels and leaves bars of 425 at each side; one narrower
  // than 3:4 is filled whole.
  const int filled = std::min(width, static_cast<int>(height * kWidestShape));
  return {(width - filled) / 2, 0, filled, height};
}

Window::Window() {
  StartVideo();
  // Only a context tells whether there is a GPU, and only a new window can be multisampled.
  const bool opened = TryOpen(0) && (IsSoftwareDriver() || TryOpen(kSamples) || TryOpen(0));
  if (!opened) {
    // Read before Close and SDL_Quit, which can change or clear SDL's last error.
    const std::string reason = fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError());
    Close();
    SDL_Quit();
    throw std::runtime_error(reason);
  }
  if (IsSoftwareDriver() && Size().y > kSoftwareHeight) {
    SDL_SetWindowSize(window, WidthFor(kSoftwareHeight), kSoftwareHeight);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_SetWindowMinimumSize(window, WidthFor(kSmallestHeight), kSmallestHeight);
  // With a GPU, swaps wait for the display's refresh; a software driver does not wait.
  SDL_GL_SetSwapInterval(IsSoftwareDriver() ? 0 : 1);
  SetIcon();
  SDL_ShowWindow(window);
}

Window::~Window() {
  Close();
  SDL_Quit();
}

PixelRect Window::Viewport() const {
  const glm::ivec2 pixels = PixelSize();
  return ViewportWithin(pixels.x, pixels.y);
}

Vec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  const PixelRect viewport = Viewport();
  // Mouse events come in window units: where a unit is two pixels, 100 becomes 200.
  const Vec2 pixel = windowPoint * Vec2(PixelSize()) / Size();
  // Takes off the side bar, turns y to point up from the bottom edge, and scales pixels to the
  // game's units. Points over the bars come out below 0 or beyond the screen's width.
  return Vec2(pixel.x - viewport.x, viewport.height - pixel.y) * (Screen::Size().y / viewport.height);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

bool Window::TryOpen(int samples) {
  // The attributes only affect windows created after they are set, so each attempt starts with a
  // new window.
  Close();
  RequestGlAttributes();
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  const int height = OpeningHeight();
  window = SDL_CreateWindow(
      "Plainsight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) context = SDL_GL_CreateContext(window);
  // On failure a window without a context may remain; the next attempt or the constructor closes
  // it.
  return context != nullptr;
}

void Window::Close() {
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

void Window::SetIcon() {
  try {
    Picture icon = LoadSvg("sprites/logo_mark.svg", kIconSize, kIconSize);
    // The surface borrows the icon's pixels, so the picture must outlive it. SDL keeps its own
    // copy of a window icon, and the surface can be freed at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                           icon.width * sizeof(Picture::Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  } catch (const AssetError& error) {
    // A missing or broken icon is only logged, as the game can run without it.
    Log::Write(LogLevel::Error, error.what());
  }
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

}  // namespace desktop
