#pragma once

#include <filesystem>

#include "desktop/render/renderer.h"
#include "play/handset.h"

namespace playtest {

/// Takes a numbered series of pictures of the running game. Only the frames that it keeps are drawn.
class Photographer {
 public:
  /// The files are "SERIES-01-what.png" and so on. Those of an earlier series of that name are removed.
  Photographer(desktop::Renderer& renderer, std::filesystem::path folder, std::string series);

  void Take(std::string_view what);
  int Count() const { return count; }

 private:
  desktop::Renderer& renderer;
  std::filesystem::path folder;
  std::string series;
  int count = 0;
};

void PhotographScreens(Photographer& photographer);
void PhotographLevel(Photographer& photographer, int number);

}  // namespace playtest
