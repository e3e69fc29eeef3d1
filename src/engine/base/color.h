/*
 * Holds a colour as four floats with arithmetic channel by channel. Nothing is clamped, and alpha
 * is treated like the rest, so scaling by a number also scales the opacity.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Channels run from 0 to 1; brighter values glow.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // 0x35C46A gives about 0.21, 0.77 and 0.42. Bits above the lowest 24 are ignored.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
