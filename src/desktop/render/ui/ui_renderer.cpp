/*
 * Draws the visible graphics of all canvases through one shared batch and atlas. Collect turns
 * them into vertices and notes where a model view interrupts them; Draw then uploads once and
 * alternates between vertex ranges and cameras, which keeps the order of the graphics. For each
 * graphic, pose and colour are set before a painter runs, because the batch bakes them into the
 * vertices.
 */
#include "desktop/render/ui/ui_renderer.h"

#include "engine/device/display.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/model_view.h"
#include "engine/ui/ui_particles.h"

namespace desktop {

using namespace engine;

namespace {

Vec2 Rounded(Vec2 point) { return glm::floor(point + 0.5f); }

}  // namespace

void UiRenderer::Draw(PixelRect viewport) {
  images.density = labels.density = density = viewport.height / Screen::Size().y;
  glActiveTexture(GL_TEXTURE0);
  // Collect starts by clearing the batch and the breaks, so it can be run again without doubling
  // anything.
  art.Fit([&] { Collect(viewport); });
  batch.Upload();
  int drawn = 0;
  for (const ModelBreak& model : breaks) {
    // With breaks after vertices 60 and 90 of 150, this draws 0 to 60 and 60 to 90, each followed
    // by its model, and the last call draws 90 to 150.
    DrawVertices(std::exchange(drawn, model.afterVertex), model.afterVertex, viewport);
    drawCamera(*model.camera, model.rect);
  }
  DrawVertices(drawn, batch.size(), viewport);
}

void UiRenderer::Collect(PixelRect viewport) {
  batch.Clear();
  breaks.clear();
  for (const Canvas* canvas : Canvas::All()) {
    canvas->ForEachVisible([&](const Graphic& graphic, float groupAlpha) {
      Add(graphic, groupAlpha * graphic.color.a, viewport);
    });
  }
}

void UiRenderer::Add(const Graphic& graphic, float alpha, PixelRect viewport) {
  // Also skips model views, so a fully transparent one never has its camera drawn.
  if (alpha <= 0) return;
  const Area area = PoseAt(graphic.Host());
  batch.SetColor(graphic.color.WithAlpha(alpha));
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    images.Paint(*image, area);
  } else if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
    labels.Paint(*label, area, alpha);
  } else if (const auto* emitter = dynamic_cast<const UiParticles*>(&graphic)) {
    AddParticles(*emitter);
  } else if (const auto* view = dynamic_cast<const ModelView*>(&graphic); view && view->camera) {
    // The camera draws outside the batch, so the pose is applied here by hand, and the viewport's
    // own offset is added.
    const glm::ivec2 min = Rounded(batch.pose.origin + batch.pose.axes * area.min);
    const glm::ivec2 size = Rounded(batch.pose.axes * area.size);
    breaks.push_back(
        {batch.size(), view->camera.Get(), {viewport.x + min.x, viewport.y + min.y, size.x, size.y}});
  }
}

void UiRenderer::AddParticles(const UiParticles& emitter) {
  const Vec2 size(emitter.particleSize * density);
  for (const UiParticles::Particle& particle : emitter.Particles()) {
    const float angle = glm::radians(particle.spin * particle.progress);
    const float shrink = Lerp(1.0f, 0.6f, particle.progress);
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * shrink;
    // Replaces the emitter's pose with one for each particle. The second axis is the first turned
    // by 90 degrees, and both shrink alike, to 0.8 halfway through. The next graphic sets its own
    // pose again.
    batch.pose = {glm::mat2(right, Vec2(-right.y, right.x)), particle.position * density};
    images.Paint(emitter.sprite, {-size / 2.0f, size});
  }
}

Area UiRenderer::PoseAt(const Object& object) {
  // On whole pixels, the atlas's pictures reach the screen unblurred.
  const Vec2 exact = Vec2(object.Position()) * density;
  batch.pose = {glm::mat2(object.Matrix()), Rounded(exact)};
  const Area area = AreaOf(object);
  const Vec2 size = Rounded(area.size * density);
  // The corner is rounded in the viewport and then made relative to the rounded origin, so that
  // for an unturned object both fall on whole pixels.
  return {Rounded(exact + area.min * density) - batch.pose.origin, size};
}

void UiRenderer::DrawVertices(int first, int end, PixelRect viewport) {
  // The camera callback runs between these draws and can leave another unit or texture bound, so
  // both are set each time.
  glActiveTexture(GL_TEXTURE0);
  art.Bind();
  batch.Draw(first, end, viewport, stats);
}

}  // namespace desktop
