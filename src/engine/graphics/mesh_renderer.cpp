/*
 * Ties a model's joints to scene objects and gives their poses for drawing. SetModel must have
 * bound the joints before JointPose is asked for any but joint 0, which follows the host itself.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/device/display.h"
#include "engine/device/platform.h"
#include "engine/scene/roster.h"

namespace engine {

void MeshRenderer::SetModel(SharedModel newModel, Ref<Object> rig) {
  shown = std::move(newModel);
  jointObjects = {rig ? rig : Ref<Object>(Host())};
  if (!shown) return;
  // Parents stand before their children in the list, so the parent's object is already there when
  // a missing joint is added under it.
  for (const Joint& joint : std::span(shown->joints).subspan(1)) {
    Ref<Object> object = jointObjects[0]->Find(joint.name);
    if (!object) {
      object = jointObjects[joint.parent]->AddChild(joint.name, joint.position);
      object->SetLocalRotation(joint.rotation);
    }
    jointObjects.push_back(object);
  }
}

Material& MeshRenderer::OwnMaterial() {
  // A count of 0 means there is none yet, and more than 1 that it is shared.
  if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material());
  return *material;
}

Mat4 MeshRenderer::JointPose(int joint) const {
  if (joint == 0) return Host().Matrix();
  const Object* object = jointObjects[joint].Get();
  // An object that is gone or inactive gives a zero matrix, which the draw list takes as hidden.
  return object && object->IsActive() ? object->Matrix() * shown->joints[joint].fromModel : Mat4(0);
}

void MeshRenderer::OnEnable() { Roster<MeshRenderer>::Join(this); }

void MeshRenderer::OnDisable() { Roster<MeshRenderer>::Leave(this); }

MeshRenderer& AddModel(Object& object, SharedModel model, Ref<Object> rig) {
  auto& renderer = object.Add<MeshRenderer>();
  renderer.SetModel(std::move(model), rig);
  return renderer;
}

void AddBakedModels(Object& parent, std::span<const PlacedModel> placed) {
  for (SharedModel& chunk : BakeModels(placed)) AddModel(parent.AddChild("Chunk"), std::move(chunk));
}

void ShaderVariantCollection::WarmUp() const {
  if (Display* display = ThisPlatform().display) display->WarmUpShaders();
}

}  // namespace engine
