/*
 * Holds what the preview tool can be told, from the usage text to the parsed settings that choose
 * and shape its pictures.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/light.h"
#include "engine/graphics/model.h"

namespace preview {

// Also the message of the exception for wrong arguments. The defaults it quotes are set in the
// code that parses and draws, so change both together.
inline constexpr const char* kUsage = R"(Draws model files to a PNG, in the game's light.

usage: preview OUT.png [options] MODEL...
  MODEL              a name such as town/fountain; a+b+c merges files
  --color NAME=#RRGGBB  overrides a palette colour; may be repeated
  --light FILE       the light in an asset's "light" field, such as locations/town.json
  --size PIXELS      the height of each picture
A contact sheet has a picture for each model and turn:
  --turn A,B,...     degrees by which the model is turned (default 25; people face you at 180)
  --pitch A          how far the camera looks down (default 18)
With --eye, all the models stand together before the game's portrait camera:
  --eye X,Y,Z        where it is, such as 0,2.3,0
  --yaw A,B,...      a picture for each direction (default 0)
  --pitch A          (default 5)
)";

struct Options {
  std::string output;
  std::vector<std::string> models;
  engine::Palette palette;
  engine::Light light;
  // Unset means that the drawing code picks a height by the kind and number of pictures.
  std::optional<int> size;
  std::optional<float> pitch;
  // Its presence selects the shared view over the contact sheet.
  std::optional<engine::Vec3> eye;
  // Turns of the model or directions of the camera, depending on `eye`; never empty after
  // `ParseOptions`.
  std::vector<float> angles;
};

/// Throws when they make no sense.
Options ParseOptions(std::span<char*> arguments);

std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace preview
