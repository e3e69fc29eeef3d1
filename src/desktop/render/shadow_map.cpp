/*
 * Keeps two depth maps: `still` holds the baked scenery, and `whole` is a copy of it with the
 * movers added. `Aim` must come first in a frame, as it settles the matrix that `Draw` renders
 * with. `Draw` then redraws the scenery only if the aim or the scenery changed, restores the part
 * of `whole` that differs, and draws the current movers there. The rectangle they cover is
 * remembered for the next restore.
 */
#include "desktop/render/shadow_map.h"

#include <ranges>

#include <glm/ext/matrix_clip_space.hpp>

namespace desktop {
namespace {

using namespace engine;

constexpr int kSize = 1536;
/// How far towards the sun a thing may stand and still cast its shadow into the picture.
constexpr float kCasterReach = 60;
constexpr float kNormalStepTexels = 1.2f;
/// The share of its radius by which the map may lag behind the camera.
constexpr float kSlack = 0.2f;

bool Casts(const DrawItem& item) {
  return item.castsShadow && (item.layer == Layer::Default || item.layer == Layer::OutsideGlass);
}

bool IsScenery(const DrawItem& item) { return Casts(item) && (*item.model)->isBaked; }

/// The sun's view of a ball, moved in whole texels so that shadows keep their edges when it moves.
Mat4 SunView(Vec3 toSun, Vec3 center, float radius) {
  const Quat toSunSpace = glm::conjugate(LookRotation(-toSun));
  const float texel = 2 * radius / kSize;
  // With a radius of 24 a texel is 48 / 1536 = 0.03125 wide, so a coordinate of 1.04 snaps down to
  // 33 texels, or 1.03125.
  const Vec3 at = glm::floor(toSunSpace * center / texel) * texel;
  const Vec3 min = at - radius, max = at + radius;
  return glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z - kCasterReach, max.z) *
         glm::mat4_cast(toSunSpace);
}

void BindForModels(GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + ModelPainter::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

ShadowMap::Target::Target() {
  glBindTexture(GL_TEXTURE_2D, depths.id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
  SetSampling(GL_CLAMP_TO_EDGE);
  // Sampling now compares a given depth with the stored one instead of returning the stored depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.id(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Aim(const DrawList& list, FrameUniforms& frame) {
  const float wantedRadius = list.light.shadowDistance / 2;
  // The ball's centre lies one radius ahead, so it reaches from the camera to the full shadow
  // distance. At radius 24 the centre may lag by 4.8 before the map is aimed again.
  const Vec3 wantedCenter = list.view.position + Vec3(frame.screenForward) * wantedRadius;
  if (radius != wantedRadius || toSun != Vec3(frame.toSun) ||
      Distance(center, wantedCenter) > radius * kSlack) {
    center = wantedCenter;
    radius = wantedRadius;
    toSun = frame.toSun;
    hasMoved = true;
  }
  frame.worldToShadow = SunView(toSun, center, radius);
  // The step grows with the texels: at radius 24 it is 1.2 * 0.03125 = 0.0375.
  frame.toSun.w = kNormalStepTexels * 2 * radius / kSize;
}

void ShadowMap::Draw(const DrawList& list, const FrameUniforms& frame) {
  const Frustum sunView(frame.worldToShadow);
  // The last frame left `whole` bound for sampling, and a texture must not be read while it is
  // drawn into.
  BindForModels(0);
  glViewport(0, 0, kSize, kSize);
  // The border stays clear, and with it everything beyond the map.
  glScissor(1, 1, kSize - 2, kSize - 2);
  // Far sides cast, so that no surface shades itself.
  glCullFace(GL_FRONT);
  if (std::exchange(hasMoved, false) || SceneryHasChanged(list)) DrawScenery(list, sunView);
  EraseMovers();
  DrawMovers(list, frame, sunView);
  glCullFace(GL_BACK);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  BindForModels(whole.depths.id());
}

bool ShadowMap::SceneryHasChanged(const DrawList& list) const {
  return !std::ranges::equal(
      list.items | std::views::filter(IsScenery), scenery, [&](const DrawItem& item, const Scenery& drawn) {
        // A model that is gone locks to null, so a new one at the same address is not taken for
        // it. A changed count or order also counts as a change.
        return drawn.model.lock() == *item.model && drawn.pose == list.poses[item.firstPose];
      });
}

void ShadowMap::DrawScenery(const DrawList& list, const Frustum& sunView) {
  glBindFramebuffer(GL_FRAMEBUFFER, still.framebuffer.id());
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  scenery.clear();
  for (const DrawItem& item : list.items | std::views::filter(IsScenery)) {
    // Items outside the sun's view are recorded too, because the comparison walks through all
    // scenery.
    scenery.push_back({*item.model, list.poses[item.firstPose]});
    if (sunView.Touches(item.shadowBounds)) painter.Draw(item, ModelPainter::Pass::Shadow);
  }
  glDisable(GL_SCISSOR_TEST);
  differing = {};
}

void ShadowMap::EraseMovers() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, still.framebuffer.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, whole.framebuffer.id());
  // Clip coordinates from -1 to 1 become texels, rounded outwards: -0.5 gives 0.5 * 768 = 384.
  const glm::ivec2 from = glm::floor((differing.min + 1.0f) * (kSize / 2.0f));
  const glm::ivec2 to = glm::ceil((differing.max + 1.0f) * (kSize / 2.0f));
  if (from.x < to.x) {
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
  }
  differing = ClipRect::Nothing();
}

void ShadowMap::DrawMovers(const DrawList& list, const FrameUniforms& frame, const Frustum& sunView) {
  const Frustum view(frame.worldToClip);
  glEnable(GL_SCISSOR_TEST);
  for (const DrawItem& item : list.items) {
    if (!Casts(item) || IsScenery(item)) continue;
    const Bounds& bounds = item.shadowBounds;
    // Follows the shadow down to one unit below zero height, or further for low things. With a top
    // at 3, a height of 2 and `toSun.y` at 0.5, the factor is 8 and the drop is 4. `toSun.y` must
    // be above zero.
    const Vec3 fall = -toSun * ((std::max(bounds.max.y, bounds.Size().y) + 1) / toSun.y);
    if (!sunView.Touches(bounds) || !view.Touches(bounds, fall)) continue;
    painter.Draw(item, ModelPainter::Pass::Shadow);
    differing.Include(bounds, frame.worldToShadow);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace desktop
