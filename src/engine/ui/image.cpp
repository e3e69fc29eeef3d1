/*
 * Finds the size at which a sprite was drawn by searching the text of its SVG file, and can give
 * that size to an image's rectangle. Results are cached by sprite name.
 */
#include "engine/ui/image.h"

#include <cstdlib>

#include "engine/base/assets.h"

namespace engine {
namespace {

AssetCache<Vec2> nativeSizes;

float ReadDimension(const std::string& svg, const std::string& attribute, const std::string& file) {
  // The leading space keeps `width` from matching inside `stroke-width`.
  const std::string lead = ' ' + attribute + "=\"";
  const std::size_t tag = svg.find("<svg");
  const std::size_t at = svg.find(lead, tag);
  // Counts only inside the opening tag. A missing attribute gives npos, which is below nothing, so
  // the value is 0 and the check below throws.
  const float value = at < svg.find('>', tag) ? std::strtof(&svg[at + lead.size()], nullptr) : 0;
  if (value <= 0) throw AssetError(file + ": svg." + attribute + " must be a positive number");
  return value;
}

}  // namespace

Vec2 NativeSize(const Sprite& sprite) {
  return *nativeSizes.Get(sprite.name, [&] {
    const std::string file = "sprites/" + sprite.name + ".svg";
    const std::string svg = ReadFile(AssetPath(file));
    return Vec2(ReadDimension(svg, "width", file), ReadDimension(svg, "height", file));
  });
}

void Image::SetNativeSize() {
  if (!sprite.name.empty()) Host().Get<Rect>()->size = NativeSize(sprite);
}

}  // namespace engine
