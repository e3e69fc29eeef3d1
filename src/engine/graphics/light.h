#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class Data;

/// A place's sun, sky and haze. A surface shows its colour x (ambient + sun x shadow) + rim. The defaults are
/// a sunny morning.
struct Light {
  Vec3 toSun{-0.5f, 0.75f, -0.45f};
  Color sun{0.40f, 0.33f, 0.18f};
  Color ambientAbove{0.70f, 0.74f, 0.86f};
  Color ambientBelow{0.62f, 0.56f, 0.60f};
  float rim = 0.12f;
  float gloss = 0;  ///< The strength of the highlight on round things.

  Color zenith = Color::Hex(0x3FA2FF);
  Color horizon = Color::Hex(0xCBE9FF);  ///< Also the haze's colour. Glowing parts show through the haze.
  float hazeStart = 16;
  float hazeEnd = 75;
  float haze = 0.75f;  ///< How much of the colour it has replaced at `hazeEnd` and beyond.

  /// How far ahead of the camera shadows are drawn; nearer is sharper, and 0 is none.
  float shadowDistance = 34;
};

/// Clear and glossy, and turns with the camera: for showcases, the hands and what the scanner reveals.
Light StudioLight(Quat cameraRotation);

/// An object with any of the fields of `Light`, such as {"sun": "#66542E", "toSun": [1, 1, -1], "hazeEnd":
/// 60}.
Light ReadLight(const Data& data);

}  // namespace engine
