#pragma once

#include "desktop/render/gl.h"

struct SDL_Window;

namespace desktop {

/// Asks for OpenGL ES 3 with depth and stencil, as the renderer needs. Call it before making a window.
void RequestGlAttributes();

/// A current OpenGL context that needs no display, for tests and tools. Throws `std::runtime_error`.
class OffscreenContext {
 public:
  OffscreenContext(int width, int height);
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

  PixelRect rect() const { return area; }

 private:
  void Close();

  PixelRect area;
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace desktop
