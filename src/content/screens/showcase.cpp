/*
 * Sets up a small stage with its own camera and shows the camera's picture in a rectangle on the
 * panel. The stage hangs under the panel, so both appear and vanish together.
 */
#include "content/screens/showcase.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/model_view.h"

namespace content {
namespace {

constexpr float kWidestScreen = 1440;
constexpr float kDistance = 7;
constexpr float kPitch = 12;

}  // namespace

Showcase AddShowcase(Object& panel, float centerY, float height, float metres) {
  Object& stage = panel.AddChild("Stage");
  stage.layer = Layer::Showcase;
  const Quat gaze = Euler({kPitch, 0, 0});
  // Stepping back 7 along the gaze keeps the origin in the middle of the picture. At a pitch of 12
  // degrees the eye is about 1.5 above it and 6.8 behind.
  Object& eye = stage.AddChild("StageCamera", gaze * kForward * -kDistance);
  eye.SetLocalRotation(gaze);
  Camera& camera = eye.Add<Camera>();
  camera.stage = stage;
  // Half the wanted height over the distance gives half the angle: for 2.7 metres, atan(1.35 / 7)
  // is about 10.9 degrees, so the field is about 21.8.
  camera.fieldOfView = 2 * glm::degrees(std::atan(metres / 2 / kDistance));
  camera.nearPlane = 1;
  camera.farPlane = 30;

  Object& view = AddRect(panel, "View", At(kMiddle, {0, centerY}, {kWidestScreen, height}));
  view.Add<ModelView>().camera = camera;
  return {stage, view};
}

Object& AddPodium(Object& stage, Vec3 position, float radius) {
  Object& podium = stage.AddChild("Podium", position);
  podium.SetLocalScale(kOne * radius);
  AddModel(podium, LoadModel("showcase/podium"));
  return podium;
}

void Sway(Object& object, float degrees) {
  const Vec3 rest = object.LocalEuler();
  // Starts at one end of the swing, so that the tween to the other end passes through the rest
  // heading midway. 28 degrees make a sweep of 56.
  object.SetLocalEuler(rest - kUp * degrees);
  WhileShown(object, [to = rest + kUp * degrees](TweenMaker tweens, Ref<Object> self) {
    return tweens.LocalRotate(self, to, 2).With(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
  });
}

}  // namespace content
