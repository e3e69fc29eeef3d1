#include "desktop/render/frame_uniforms.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/assets.h"
#include "engine/graphics/draw_list.h"

namespace desktop {
namespace {

using namespace engine;

/// What the glass reveals counts as this share of its distance away, so that it shows through the crate or
/// stall just in front of it, but not through a house halfway there.
constexpr float kXRayDistanceShare = 0.7f;

}  // namespace

FrameUniforms::FrameUniforms(const Viewpoint& view, const Light& light, float aspect) {
  const float angle = glm::radians(view.fieldOfView), slope = std::tan(angle / 2);
  const Mat4 projection = glm::perspectiveLH_NO(angle, aspect, view.nearPlane, view.farPlane);
  worldToClip = projection * glm::inverse(PoseMatrix(view.position, view.rotation, kOne));
  eye = {view.position, 1};
  screenRight = {view.rotation * kRight * (slope * aspect), 0};
  screenUp = {view.rotation * kUp * slope, 0};
  screenForward = {view.rotation * kForward, 0};

  toSun = {Normalized(light.toSun), 0};
  sun = light.sun.WithAlpha(light.rim);
  ambientAbove = light.ambientAbove.WithAlpha(light.gloss);
  ambientBelow = light.ambientBelow;
  zenith = light.zenith;
  horizon = light.horizon.WithAlpha(light.haze);
  haze = Vec4(1, -light.hazeStart, 0, 0) / std::max(light.hazeEnd - light.hazeStart, 0.01f);
  haze.z = projection[3].z * (1 / kXRayDistanceShare - 1);
}

WorldProgram::WorldProgram(std::string_view name, std::string_view defines)
    : GlProgram(name, ReadFile(AssetPath("shaders/frame.glsl")).append(defines)) {}

}  // namespace desktop
