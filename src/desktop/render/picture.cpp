/*
 * Moves RGBA pixels between SVG and PNG files, the framebuffer and textures through `Picture`,
 * whose rows are tightly packed from the top down. An SVG is rasterised and converted to that
 * layout, may be premultiplied in place, and is then uploaded. A screenshot takes the other way:
 * it is read back, turned upright and made opaque.
 */
#include "desktop/render/picture.h"

#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/base/assets.h"

namespace desktop {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

constexpr int kPixelBytes = sizeof(Picture::Pixel);

Picture Blank(int width, int height) { return {width, height, std::vector<Picture::Pixel>(width * height)}; }

}  // namespace

void Picture::Premultiply() {
  for (Pixel& pixel : pixels) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    // Alpha itself stays, so a second call would darken the colours again.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

void Picture::SavePng(const std::string& path) const {
  // The surface borrows the pixels without copying or changing them, hence the cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                           32, width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
  }
}

Picture LoadSvg(std::string_view asset, int width, int height) {
  const std::string text = engine::ReadFile(engine::AssetPath(asset));
  // The stream reads straight from `text`, which must outlive it.
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  const Surface drawn(source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr);
  if (source) SDL_RWclose(source);
  if (!drawn) throw engine::AssetError(fmt::format("{}: {}", asset, SDL_GetError()));
  Picture picture = Blank(drawn->w, drawn->h);
  SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), drawn->w * kPixelBytes);
  return picture;
}

Picture ReadPixels(PixelRect rect) {
  Picture picture = Blank(rect.width, rect.height);
  glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  const auto row = [&](int y) { return picture.pixels.begin() + y * rect.width; };
  // OpenGL returns the bottom row first. With five rows, 0 swaps with 4 and 1 with 3, and the
  // middle one stays.
  for (int y = 0; y < rect.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(rect.height - 1 - y));
  for (Picture::Pixel& pixel : picture.pixels) pixel[3] = 255;
  return picture;
}

GlTexture MakeTexture(const Picture& picture, GLenum wrap) {
  GlTexture texture;
  glBindTexture(GL_TEXTURE_2D, texture.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  SetSampling(wrap);
  return texture;
}

}  // namespace desktop
