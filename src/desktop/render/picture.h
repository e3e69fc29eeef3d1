#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/render/gl.h"

namespace desktop {

/// RGBA pixels in memory, top row first.
struct Picture {
  using Pixel = std::array<std::uint8_t, 4>;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Pixel At(int x, int yFromTop) const { return pixels[yFromTop * width + x]; }

  /// Multiplies the colours by their alpha, which keeps edges clean when filtered.
  void Premultiply();

  /// Throws `std::runtime_error`.
  void SavePng(const std::string& path) const;
};

/// Draws an asset such as "sprites/coin.svg" to fit the size (0 by 0 is its own). Throws `AssetError`.
Picture LoadSvg(std::string_view asset, int width, int height);

/// What has been drawn in that part of the bound framebuffer.
Picture ReadPixels(PixelRect rect);

/// A linearly filtered texture, left bound. `wrap` is GL_CLAMP_TO_EDGE or GL_REPEAT.
GlTexture MakeTexture(const Picture& picture, GLenum wrap);

}  // namespace desktop
