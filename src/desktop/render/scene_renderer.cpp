/*
 * Turns a draw list into one picture in a fixed order of passes. The list is culled and sorted
 * into pointers that hold for this call, shadows are drawn, and then come the hands, the solid
 * world, the sky, the glass with what lies inside it, and finally everything translucent. The
 * passes cooperate through GL state: the depth range keeps hands in front of the world, the
 * stencil marks where glass shows, and one of two uniform buffers supplies the world's light or
 * the studio light.
 */
#include "desktop/render/scene_renderer.h"

#include <cstddef>
#include <ranges>

#include "desktop/render/picture.h"

namespace desktop {
namespace {

using namespace engine;

/// The hands take the nearest slice of the depth range, so that they never cut into the scenery.
constexpr float kHandsDepth = 0.05f;
constexpr GLint kInGlass = 1;

void UseHandsDepth() { glDepthRangef(0, kHandsDepth); }
void UseWorldDepth() { glDepthRangef(kHandsDepth, 1); }
// The source colour is added unscaled, so it must already be multiplied by its alpha.
void BlendOver() { glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

void SetEnabled(std::initializer_list<GLenum> switches, bool on) {
  for (const GLenum name : switches) on ? glEnable(name) : glDisable(name);
}

// Both frames share binding point 0, so the last one bound applies to every draw until the next
// switch.
void UseFrame(const GlBuffer& buffer) { glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.id()); }

void Upload(const GlBuffer& buffer, const FrameUniforms& frame) {
  UseFrame(buffer);
  glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

GlTexture LoadParticleShapes() {
  Picture picture = LoadSvg("textures/particles.svg", 0, 0);
  picture.Premultiply();
  return MakeTexture(picture, GL_CLAMP_TO_EDGE);
}

}  // namespace

SceneRenderer::SceneRenderer(DrawStats& stats)
    : stats(stats), painter(stats), particleShapes(LoadParticleShapes()) {
  using Corner = Billboards::Corner;
  glBindVertexArray(billboardLayout.id());
  glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer.id());
  // The layout records the buffer bound at this moment along with each attribute, so the buffer
  // must be bound first.
  SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
  glBindVertexArray(0);
}

void SceneRenderer::Draw(const DrawList& list, PixelRect viewport) {
  if (viewport.empty()) return;
  const float aspect = static_cast<float>(viewport.width) / viewport.height;
  const bool hasShadows = list.light.shadowDistance > 0;
  FrameUniforms frame(list.view, list.light, aspect);
  // `Aim` writes the shadow matrix into `frame`, so it has to run before the upload below.
  if (hasShadows) shadowMap.Aim(list, frame);
  Upload(studioFrame, FrameUniforms(list.view, StudioLight(list.view.rotation), aspect));
  Upload(worldFrame, frame);
  painter.Begin(list, aspect);
  SortVisible(list, frame);

  SetEnabled({GL_DEPTH_TEST, GL_CULL_FACE}, true);
  SetEnabled({GL_BLEND, GL_SCISSOR_TEST}, false);
  glDepthFunc(GL_LEQUAL);
  if (hasShadows) shadowMap.Draw(list, frame);
  // The shadow pass leaves its own viewport behind, so the picture's is set only now.
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  DrawHands();
  DrawWorld(Pass::Solid, Layer::Default);
  DrawWorld(Pass::Solid, Layer::OutsideGlass);
  DrawOutlines(world);
  if (list.hasSky) DrawSky();
  TintGlass();
  DrawWorld(Pass::Solid, Layer::InsideGlass);

  glEnable(GL_BLEND);
  BlendOver();
  // Translucent things are tested against depth but write none, so they can't hide one another.
  // They are drawn farthest first instead.
  glDepthMask(GL_FALSE);
  for (const Layer layer : {Layer::Default, Layer::OutsideGlass, Layer::InsideGlass})
    DrawWorld(Pass::Translucent, layer);
  DrawBillboards(list.billboards);
  UseFrame(studioFrame);
  UseHandsDepth();
  for (const DrawItem* item : hands | std::views::reverse) painter.Draw(*item, Pass::Translucent);

  glDepthMask(GL_TRUE);
  glDepthRangef(0, 1);
  glBindVertexArray(0);
  SetEnabled({GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}, false);
}

void SceneRenderer::SortVisible(const DrawList& list, const FrameUniforms& frame) {
  for (Items* items : {&world, &hands, &glasses}) items->clear();
  const Frustum view(frame.worldToClip);
  ClipRect glassRect = ClipRect::Nothing();
  for (const DrawItem& item : list.items) {
    // Things inside the glass are left for the second loop, which runs only if some glass is in
    // view and tests them against the narrower frustum through the glass's screen rectangle.
    if (item.layer == Layer::InsideGlass || !view.Touches(item.bounds)) continue;
    (item.layer == Layer::Hands ? hands : world).push_back(&item);
    if (item.shading() != Material::Shading::SeeThrough) continue;
    glasses.push_back(&item);
    glassRect.Include(item.bounds, frame.worldToClip);
  }
  if (!glasses.empty()) {
    const Frustum throughGlass(frame.worldToClip, glassRect);
    for (const DrawItem& item : list.items) {
      if (item.layer == Layer::InsideGlass && throughGlass.Touches(item.bounds)) world.push_back(&item);
    }
  }
  const auto distance = [&](const DrawItem* item) {
    const Vec3 away = item->bounds.Center() - list.view.position;
    // Squared distance sorts like distance: an offset of (3, 0, 4) counts as 25. The index breaks
    // ties, so equally distant items keep their list order from frame to frame.
    return std::pair(glm::dot(away, away), item - list.items.data());
  };
  for (Items* items : {&world, &hands}) std::ranges::sort(*items, {}, distance);
}

// The hands come first: they hide much, and their glass marks the stencil for all that follows.
void SceneRenderer::DrawHands() {
  UseFrame(studioFrame);
  UseHandsDepth();
  for (const DrawItem* item : hands) painter.Draw(*item, Pass::Solid);
  // A range of no width puts every outline pixel at 0.05 exactly: behind all of the hands and in
  // front of the world.
  glDepthRangef(kHandsDepth, kHandsDepth);
  DrawOutlines(hands);

  UseHandsDepth();
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, kInGlass, 0xFF);
  // The stencil becomes 1 only where the depth test passes, so glass covered by a solid part of a
  // hand leaves no mark. Depth writes are off, or the glass would hide the world behind it.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glDepthMask(GL_FALSE);
  for (const DrawItem* glass : glasses) painter.Draw(*glass, Pass::Glass);
  glDepthMask(GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_STENCIL_TEST);
  UseWorldDepth();
}

// Default items ignore the stencil, `OutsideGlass` items are kept off the marked pixels, and
// `InsideGlass` items appear on those alone. The marks from `DrawHands` must therefore exist
// already.
void SceneRenderer::DrawWorld(Pass pass, Layer layer) {
  UseFrame(layer == Layer::InsideGlass ? studioFrame : worldFrame);
  SetEnabled({GL_STENCIL_TEST}, layer != Layer::Default);
  glStencilFunc(layer == Layer::InsideGlass ? GL_EQUAL : GL_NOTEQUAL, kInGlass, 0xFF);
  for (size_t i = 0; i < world.size(); ++i) {
    // `world` is sorted nearest first, so three translucent items are drawn as 2, 1, 0.
    const DrawItem& item = *world[pass == Pass::Translucent ? world.size() - 1 - i : i];
    if ((item.layer == Layer::Showcase ? Layer::Default : item.layer) == layer) painter.Draw(item, pass);
  }
  glDisable(GL_STENCIL_TEST);
}

void SceneRenderer::DrawOutlines(const Items& items) {
  glCullFace(GL_FRONT);
  for (const DrawItem* item : items) {
    if (item->outlineWidth > 0 && item->layer != Layer::InsideGlass) painter.Draw(*item, Pass::Outline);
  }
  glCullFace(GL_BACK);
}

void SceneRenderer::DrawSky() {
  skyProgram.Use();
  glFrontFace(GL_CW);
  // This layout has no attributes, so the sky program has to place the three corners by itself.
  glBindVertexArray(skyLayout.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.Count(1);
}

// Runs after the sky, so that all behind the glass takes its tint, and before the `InsideGlass`
// items, which stay untinted.
void SceneRenderer::TintGlass() {
  UseHandsDepth();
  glEnable(GL_BLEND);
  // Colours blend by the glass's alpha, while the last two factors keep the framebuffer's own
  // alpha as it is.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  for (const DrawItem* glass : glasses) painter.Draw(*glass, Pass::Glass);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  UseWorldDepth();
}

void SceneRenderer::DrawBillboards(const Billboards& billboards) {
  const auto corners = billboards.corners();
  if (corners.empty()) return;
  billboardProgram.Use();
  glDisable(GL_CULL_FACE);
  glBindTexture(GL_TEXTURE_2D, particleShapes.id());
  glBindVertexArray(billboardLayout.id());
  glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer.id());
  glBufferData(GL_ARRAY_BUFFER, corners.size_bytes(), corners.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  glEnable(GL_CULL_FACE);
  // Three corners make a triangle, so twelve corners count as four.
  stats.Count(static_cast<int>(corners.size() / 3));
}

void SceneRenderer::WarmUp() {
  const SharedModel models[] = {
      ParseModel(R"({"parts": [{"box": [1,1,1]}, {"box": [1,1,1], "color": "#FFFFFF80"}]})"),
      ParseModel(R"({"parts": [{"joint": "a", "parts": [{"box": [1,1,1]}]}]})")};
  Material glass, built;
  glass.shading = Material::Shading::SeeThrough;
  glass.texture = "scan_lines";
  built.shading = Material::Shading::Built;
  const std::pair<Layer, const Material*> looks[] = {
      {Layer::Default, nullptr}, {Layer::OutsideGlass, nullptr}, {Layer::InsideGlass, nullptr},
      {Layer::Hands, nullptr},   {Layer::Hands, &glass},         {Layer::Default, &built}};
  DrawList list;
  list.view.position = {0, 0, -2};
  for (const SharedModel& model : models) {
    for (const auto& [layer, material] : looks) {
      // Looks with a material of their own are tried on the first model only, which makes 6 + 4 =
      // 10 items.
      if (material && &model != models) continue;
      DrawItem& item = list.Add(model);
      item.layer = layer;
      item.material = material;
      // Only items with a width above zero reach the outline pass, so the hands get one.
      item.outlineWidth = layer == Layer::Hands ? 0.01f : 0;
    }
  }
  list.billboards.Add(ParticleShape::Puff, kZero, {1, 1}, 0, kWhite);
  Draw(list, {0, 0, 4, 4});
}

}  // namespace desktop
