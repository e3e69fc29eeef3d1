#pragma once

#include "engine/base/math.h"
#include "engine/base/per_run.h"

namespace engine {

/// Draws the world as it stands.
class Display {
 public:
  virtual ~Display() = default;
  virtual void DrawFrame() = 0;
  /// Prepares every shader now, so that its first use does not stall a frame.
  virtual void WarmUpShaders() = 0;
};

/// The screen is measured in layout units, whatever its pixels: origin bottom left, and one side stretched
/// beyond the reference size to match the window's shape.
class Screen {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  static Vec2 Size() { return size; }
  static Vec2 Center() { return Size() * 0.5f; }

  /// For the platform: takes the shape of a picture of that many pixels.
  static void Fit(Vec2 pixels) {
    size = pixels * std::max(kReferenceSize.x / pixels.x, kReferenceSize.y / pixels.y);
  }

 private:
  static inline PerRun<Vec2> size{kReferenceSize};
};

}  // namespace engine
