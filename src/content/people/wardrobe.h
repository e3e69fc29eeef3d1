#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {
class Data;
}

namespace content {

/// Lists to draw from, by what they decide: "hat", "idle", the colour "skin".
struct Choices {
  std::map<std::string, std::vector<std::string>, std::less<>> options;
  std::map<std::string, std::vector<engine::Color>, std::less<>> colors;
};

/// Choices by whom they are for: "" is anybody; others are "female", "child" or the name of a top.
using Wardrobe = std::map<std::string, Choices, std::less<>>;
using Roles = std::map<std::string, Choices, std::less<>>;

/// Reads the fields that describe a person and leaves any others alone.
Choices ReadChoices(const engine::Data& data);

// Both are cached, and throw `AssetError`.
std::shared_ptr<const Wardrobe> LoadWardrobe(std::string_view name);
std::shared_ptr<const Roles> LoadRoles();

/// The names in "glasses+beard"; "none" has none.
std::vector<std::string> SplitNames(std::string_view names);

/// The model that an option stands for ("hat", "cap"), or nothing when there is no such file.
std::string FindPiece(std::string_view slot, std::string_view name);

}  // namespace content
