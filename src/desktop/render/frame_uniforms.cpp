#include "desktop/render/frame_uniforms.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/assets.h"
#include "engine/graphics/draw_list.h"

namespace desktop {
namespace {

using namespace engine;

/// How far towards the sun a thing may stand and still cast its shadow into the picture.
constexpr float kCasterReach = 60;
/// What the glass reveals counts as this share of its distance away, so that it shows through the crate or
/// stall just in front of it, but not through a house halfway there.
constexpr float kXRayDistanceShare = 0.7f;
constexpr float kNormalStepTexels = 1.2f;

/// The sun's view of a ball, moved in whole texels so that shadows do not crawl as the camera turns.
Mat4 SunView(Vec3 toSun, Vec3 center, float radius) {
  const Quat toSunSpace = glm::conjugate(LookRotation(-toSun));
  const float texel = 2 * radius / FrameUniforms::kShadowMapSize;
  const Vec3 at = glm::floor(toSunSpace * center / texel) * texel;
  return glm::orthoLH_NO(at.x - radius, at.x + radius, at.y - radius, at.y + radius,
                         at.z - radius - kCasterReach, at.z + radius) *
         glm::mat4_cast(toSunSpace);
}

}  // namespace

FrameUniforms::FrameUniforms(const DrawList& list, float aspect) {
  const Viewpoint& view = list.view;
  const Light& light = list.light;
  const float angle = glm::radians(view.fieldOfView), slope = std::tan(angle / 2);
  const Mat4 projection = glm::perspectiveLH_NO(angle, aspect, view.nearPlane, view.farPlane);
  worldToClip = projection * glm::inverse(PoseMatrix(view.position, view.rotation, kOne));
  eye = {view.position, 1};
  screenRight = {view.rotation * kRight * (slope * aspect), 0};
  screenUp = {view.rotation * kUp * slope, 0};
  screenForward = {view.rotation * kForward, 0};

  const float radius = std::max(light.shadowDistance, 0.01f) / 2;
  toSun = {Normalized(light.toSun), kNormalStepTexels * 2 * radius / kShadowMapSize};
  worldToShadow = SunView(toSun, view.position + Vec3(screenForward) * radius, radius);

  sun = light.sun.WithAlpha(light.rim);
  ambientAbove = light.ambientAbove;
  ambientBelow = light.ambientBelow;
  zenith = light.zenith;
  horizon = light.horizon.WithAlpha(light.haze);
  haze = Vec4(1, -light.hazeStart, 0, 0) / std::max(light.hazeEnd - light.hazeStart, 0.01f);
  haze.z = projection[3].z * (1 / kXRayDistanceShare - 1);
}

WorldProgram::WorldProgram(std::string_view name, std::string_view defines)
    : GlProgram(name, ReadFile(AssetPath("shaders/frame.glsl")).append(defines)) {}

}  // namespace desktop
