#pragma once

#include <string_view>

#include "desktop/render/gl.h"

namespace engine {
struct Light;
struct Viewpoint;
}  // namespace engine

namespace desktop {

/// What holds for one camera's whole picture. Mirrors the block in assets/shaders/frame.glsl.
struct FrameUniforms {
  /// The shadow map fills in its own share.
  FrameUniforms(const engine::Viewpoint& view, const engine::Light& light, float aspect);

  engine::Mat4 worldToClip;
  engine::Mat4 worldToShadow;
  engine::Vec4 eye;
  engine::Vec4 toSun;
  engine::Color sun, ambientAbove, ambientBelow, zenith, horizon;
  engine::Vec4 haze;
  engine::Vec4 screenRight, screenUp, screenForward;
};

/// A program that reads the frame's uniforms, from binding point 0.
class WorldProgram : public GlProgram {
 public:
  explicit WorldProgram(std::string_view name, std::string_view defines = {});
};

}  // namespace desktop
