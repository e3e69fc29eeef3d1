#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/builder.h"
#include "services/local/host.h"

namespace services {

// The device's look: flat and plain, so that nobody takes it for the game's.

inline constexpr engine::Color kDeviceInk = engine::Color::Hex(0x23263A);
inline constexpr engine::Color kDeviceGrey = engine::Color::Hex(0x8E96B8);

/// With no outline.
engine::Label& AddPlainText(engine::Object& parent, std::string name, const engine::Place& place,
                            std::string text, float fontSize, engine::Color color = engine::kWhite);
engine::Button& AddPillButton(engine::Object& parent, std::string name, const engine::Place& place,
                              std::string text, engine::Color color);

struct Dialog {
  struct Choice {
    /// Of the button's object.
    std::string name;
    std::string text;
    std::function<void()> onChosen;
  };

  std::string name;
  std::string sprite;
  std::string title;
  std::string text;
  /// Side by side, and all alike.
  std::vector<Choice> choices;
};

/// Raises a sheet from the bottom of the screen that takes all touches until a choice is made. The choice's
/// handler runs in the frame after that.
void ShowDialog(Host& host, const Dialog& dialog);

}  // namespace services
