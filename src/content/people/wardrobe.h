#pragma once

#include <map>
#include <memory>
#include <optional>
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

  /// Takes over every list that `above` has.
  void Overlay(const Choices& above);
};

struct Build {
  float height, girth, headSize;
};

inline const std::map<std::string_view, Build> kBuilds{{"usual", {1, 1, 1}},
                                                       {"slim", {1.01f, 0.9f, 0.98f}},
                                                       {"stout", {0.99f, 1.2f, 1.02f}},
                                                       {"tall", {1.08f, 0.94f, 0.94f}},
                                                       {"short", {0.91f, 1.06f, 1.08f}},
                                                       {"child", {0.72f, 1, 1.24f}}};

/// Choices by whom they are for: "" is anybody; others are "female", "child" or the name of a top.
using Wardrobe = std::map<std::string, Choices, std::less<>>;

/// Reads the fields that describe a person and leaves any others alone.
Choices ReadChoices(const engine::Data& data);

/// Cached. Throws `AssetError`.
std::shared_ptr<const Wardrobe> LoadWardrobe(std::string_view name);

/// What wardrobes/roles.json asks of someone with that job; nothing when it has no such role.
std::optional<Choices> FindRole(std::string_view name);

/// The names in "glasses+beard"; "none" has none.
std::vector<std::string> SplitNames(std::string_view names);

/// The model that an option stands for ("hat", "cap"), or nothing when there is no such file.
std::string FindPiece(std::string_view slot, std::string_view name);

}  // namespace content
