#pragma once

#include "desktop/render/gl.h"

struct SDL_Window;

namespace desktop {

/// The game's window, with its OpenGL context current.
class Window {
 public:
  /// Throws `std::runtime_error` with a one-line reason when there is no display or no OpenGL ES 3.
  Window();
  Window(const Window&) = delete;
  ~Window();

  /// The pixels that the game fills: all, but for bars at the sides of a wide window.
  PixelRect Viewport() const;
  /// In the units of mouse events, which on a dense display are larger than pixels.
  engine::Vec2 Size() const;
  /// From a point of a mouse event to a point of the game's screen.
  engine::Vec2 ToScreen(engine::Vec2 windowPoint) const;

  void Present();

 private:
  bool TryOpen(int samples);
  void Close();
  void SetIcon();
  glm::ivec2 PixelSize() const;

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

/// The part of a picture of that size which the game fills.
PixelRect ViewportWithin(int width, int height);

}  // namespace desktop
