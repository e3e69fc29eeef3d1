/*
 * Adds scenery and screen effects to objects that the caller passes in. Whatever has to change
 * over time is left to components and callbacks attached here, so the caller need not update the
 * camera's angle, the water or the veil afterwards. The helpers keep no state between calls.
 */
#include "content/meta/scenery.h"

#include "content/screens/widgets.h"
#include "engine/animation/animator.h"
#include "engine/device/display.h"
#include "engine/graphics/camera.h"
#include "game/audio/audio_controller.h"
#include "game/gameplay/visuals/texture_scroller.h"

namespace content {
namespace {

constexpr float kFieldOfView = 50;

float FieldOfViewForScreen() {
  const float stretch = Screen::Size().y / Screen::kReferenceSize.y;
  // The tangent is stretched, not the angle, because the visible height at a given distance grows
  // with the tangent of half the angle. On a screen 1.2 times as tall as the reference, tan 25° =
  // 0.466 becomes 0.560, which gives about 58.5° instead of 50°.
  return 2 * glm::degrees(std::atan(std::tan(glm::radians(kFieldOfView / 2)) * stretch));
}

}  // namespace

Object& AddOverlook(Object& parent, Vec3 target, float pitch, float distance) {
  const Quat gaze = Euler({pitch, 0, 0});
  // Stepping back from `target` against the gaze puts it in the middle of the view.
  Object& eye = parent.AddChild("Overlook", target - gaze * kForward * distance);
  eye.SetLocalRotation(gaze);
  const Ref<Camera> camera = eye.Add<Camera>();
  camera->layers = MaskOf(Layer::Default);
  camera->nearPlane = 1;
  camera->fieldOfView = FieldOfViewForScreen();
  KeepUpToDate(eye, [camera] { camera->fieldOfView = FieldOfViewForScreen(); });
  return eye;
}

void AddSea(Object& parent, float height) {
  Object& sea = parent.AddChild("Sea", kUp * height);
  Material& water = AddModel(sea, LoadModel("bases/sea")).OwnMaterial();
  water.texture = "ripples";
  water.tiling = 0.11f;
  sea.Add<game::WaterOffset>().scrollSpeedX = 0.03f;
}

MeshRenderer& AddLivingModel(Object& object, SharedModel model) {
  // This must be read before the move below gives `model` away. A model with a single joint gets
  // no animator.
  const bool hasJoints = model->joints.size() > 1;
  MeshRenderer& renderer = AddModel(object, std::move(model));
  if (hasJoints) object.Add<Animator>("diorama");
  return renderer;
}

ParticleSystem& AddConfetti(Object& parent, Vec3 position, float reach) {
  // Lengths, speeds and gravity scale with `reach` while times stay fixed, so a larger burst keeps
  // the same rhythm. A reach of 2 gives an upward velocity of 4.4 against a gravity of 3.6.
  return parent.AddChild("Confetti", position)
      .Add<ParticleSystem>(ParticleStyle{.shape = ParticleShape::Square,
                                         .colors = {kGo, kNeutral, kReward, kDanger, kScan, kWhite},
                                         .burst = 90,
                                         .lifetime = 2.2f,
                                         .spread = kOne * reach * 0.15f,
                                         .speed = reach * 1.7f,
                                         .velocity = kUp * reach * 2.2f,
                                         .gravity = reach * 1.8f,
                                         .drag = 2,
                                         .startSize = reach * 0.09f,
                                         .endSize = reach * 0.05f,
                                         .spin = 500});
}

void AddFadeIn(Object& screen) {
  const Ref<Image> veil = AddPanel(screen, "Veil", Stretched(), Color::Hex(0xE4F4FF));
  // Each showing resets the veil, since the last fade left it clear and disabled. Only the image
  // is disabled, because its object must stay active to be shown again along with the screen.
  WhileShown(veil->Host(), [veil](TweenMaker tweens, Ref<Object>) {
    veil->SetEnabled(true);
    veil->color.a = 1;
    return tweens.Fade(veil, 0, 0.4f).With(Ease::InQuad).OnComplete([veil] { veil->SetEnabled(false); });
  });
}

void PlaySound(game::SoundEffect sound) { game::AudioController::Instance->PlaySound(sound); }

}  // namespace content
