/*
 * Gathers what one camera sees into a flat list of items, joint poses and billboards. Collect
 * empties the list and takes the view first, since billboards need the eye, then adds the
 * renderers in sight and lastly the effects. Items point at models, materials and properties, but
 * find their poses by index, because the pose vector may move as it grows.
 */
#include "engine/graphics/draw_list.h"

#include <ranges>

#include "engine/device/display.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effect.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"

namespace engine {
namespace {

bool IsWithin(const Object& object, const Object& ancestor) {
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// A stage overrides the layer mask: its descendants are seen whatever their layer, and nothing
// else is.
bool Sees(const Camera& camera, const Object& object) {
  return camera.stage ? IsWithin(object, *camera.stage) : (camera.layers & MaskOf(object.layer)) != 0;
}

Light WorldLight() {
  const auto& lights = Roster<Lighting>::All();
  return lights.empty() ? Light() : lights.back()->light;
}

/// Adds the item whose poses have just been appended.
DrawItem& AddPosed(DrawList& list, const SharedModel& model) {
  const std::span poses = std::span(list.poses).last(model->joints.size());
  for (const Halo& halo : model->halos) {
    const Mat4& pose = poses[halo.joint];
    // Mat4(0), the pose of a joint that is switched off, has 0 here; a usual pose has 1.
    if (pose[3].w == 0) continue;
    list.billboards.AddHalo(pose * Vec4(halo.position, 1), halo.radius * glm::length(pose[0]), halo.color);
  }
  DrawItem item{.model = &model, .firstPose = static_cast<int>(poses.data() - list.poses.data())};
  // With one joint the shadow mesh's own box serves. With more, the parts can move apart, so one
  // box is joined from those of the joints in sight.
  if (poses.size() == 1) {
    item.bounds = Transformed(model->bounds(), poses[0]);
    item.shadowBounds = Transformed(model->shadow.bounds, poses[0]);
    return list.items.emplace_back(item);
  }
  std::optional<Bounds> bounds;
  for (size_t joint = 0; joint < poses.size(); ++joint) {
    const bool hidden = poses[joint][3].w == 0;
    if (hidden || !model->joints[joint].bounds) continue;
    const Bounds moved = Transformed(*model->joints[joint].bounds, poses[joint]);
    bounds = Union(bounds.value_or(moved), moved);
  }
  item.bounds = item.shadowBounds = bounds.value_or(Bounds());
  return list.items.emplace_back(item);
}

void AddRenderer(DrawList& list, const MeshRenderer& renderer, bool onStage) {
  for (int joint = 0; joint < std::ssize(renderer.model()->joints); ++joint) {
    list.poses.push_back(renderer.JointPose(joint));
  }
  DrawItem& item = AddPosed(list, renderer.model());
  item.material = renderer.material.get();
  item.properties = &renderer.properties;
  item.layer = onStage ? Layer::Default : renderer.Host().layer;
  item.castsShadow = renderer.castsShadow;
  // Where outlines are nested, the last in the roster wins. A width of 3 on a screen 600 high
  // becomes 0.005.
  for (const Outline* outline : Roster<Outline>::All()) {
    if (!IsWithin(renderer.Host(), outline->Host())) continue;
    item.outlineWidth = outline->width / Screen::Size().y;
    item.outlineColor = outline->color;
  }
}

}  // namespace

// The renderer's own value comes first, then the material's, then the fallback.
Vec4 DrawItem::Property(PropertyId id, Vec4 fallback) const {
  if (properties && properties->Get(id)) return *properties->Get(id);
  return material ? material->Get(id).value_or(fallback) : fallback;
}

void DrawList::Reset(const Viewpoint& newView) {
  view = newView;
  items.clear();
  poses.clear();
  billboards.Reset(view.position, view.rotation);
}

void DrawList::Collect(const Camera& camera) {
  Reset({camera.Host().Position(), camera.Host().Rotation(), camera.fieldOfView, camera.nearPlane,
         camera.farPlane});
  hasSky = !camera.stage;
  light = hasSky ? WorldLight() : StudioLight(view.rotation);
  for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
    const Object& object = renderer->Host();
    if (renderer->model() && object.Scale() != kZero && Sees(camera, object))
      AddRenderer(*this, *renderer, !hasSky);
  }
  for (const Effect* effect : Roster<Effect>::All()) {
    if (Sees(camera, effect->Host())) effect->Draw(billboards);
  }
}

DrawItem& DrawList::Add(const SharedModel& model, const Mat4& pose) {
  // Vertices are stored in the model's space, so one pose repeated for each joint leaves it
  // unbent.
  poses.insert(poses.end(), model->joints.size(), pose);
  // The reference lasts until the next item is added, which may move the vector.
  return AddPosed(*this, model);
}

const Camera* ScreenCamera() {
  for (const Camera* camera : Roster<Camera>::All() | std::views::reverse) {
    if (camera->projection == Camera::Projection::Perspective && !camera->stage) return camera;
  }
  return nullptr;
}

}  // namespace engine
