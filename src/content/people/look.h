#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/model.h"

namespace engine {
class Data;
}

namespace content {

/// How one person looks and passes the time. It says nothing about who is a thief.
struct Look {
  bool isMale = true;
  float height = 1;  ///< Times 1.7 m.
  float girth = 1;
  float headSize = 1;
  std::vector<std::string> models;  ///< What is merged onto the bare body.
  engine::Palette colors;

  std::string idle = "breathe";  ///< Clips, such as "wave" or "sit+eat".
  std::string walk = "walk";     ///< Played whenever something moves the person along.
  float phase = 0;               ///< Seconds; keeps a crowd out of step.
};

/// Draws somebody from assets/wardrobes/`wardrobe`.json: "town", "beach", "station", "funfair", "snow" or
/// "museum". A `role`, such as "chef", dresses them for a job. Throws `AssetError`.
Look DrawLook(std::string_view wardrobe, engine::RandomStream& random, std::string_view role = {});

/// The same, but the fields of `person` that docs/people.md lists ("role", "idle", "who", "hat", "colors",
/// ...) have the last word. Its other fields are the caller's. One number is taken from `random` whatever
/// they say, so editing one person never changes the next.
Look ReadLook(const engine::Data& person, std::string_view wardrobe, engine::RandomStream& random);

}  // namespace content
