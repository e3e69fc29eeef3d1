#pragma once

#include <cstdint>

namespace engine {

/// Says where an object is drawn and which rays meet it. A child starts on its parent's layer.
enum class Layer : std::uint8_t {
  Default,       ///< Seen everywhere.
  OutsideGlass,  ///< Seen everywhere but through a see-through glass.
  InsideGlass,   ///< Seen only through a see-through glass.
  Hands,         ///< Held before the camera: drawn over the scenery, and passed by ordinary rays.
  Showcase,      ///< Seen only by a camera that shows a model within a panel.
};

using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(Layer layer) { return 1u << static_cast<int>(layer); }

inline constexpr LayerMask kWorldLayers =
    MaskOf(Layer::Default) | MaskOf(Layer::OutsideGlass) | MaskOf(Layer::InsideGlass);
inline constexpr LayerMask kWorldAndHandsLayers = kWorldLayers | MaskOf(Layer::Hands);

}  // namespace engine
