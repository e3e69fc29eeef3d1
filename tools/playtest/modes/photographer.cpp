/*
 * Draws a frame on demand and saves it under the next number of its series.
 */
#include "photographer.h"

#include <fmt/format.h>

namespace playtest {

Photographer::Photographer(desktop::Renderer& renderer, std::filesystem::path folder, std::string series)
    : renderer(renderer), folder(std::move(folder)), series(std::move(series)) {
  // The folder must exist by now. `this->` is needed, as the parameters have been moved from.
  for (const auto& entry : std::filesystem::directory_iterator(this->folder)) {
    const std::filesystem::path& file = entry.path();
    // The dash keeps series "level1" from removing the files of "level10".
    if (file.extension() == ".png" && file.filename().string().starts_with(this->series + '-')) remove(file);
  }
}

void Photographer::Take(std::string_view what) {
  renderer.DrawFrame();
  renderer.Screenshot().SavePng(folder / fmt::format("{}-{:02}-{}.png", series, ++count, what));
}

}  // namespace playtest
