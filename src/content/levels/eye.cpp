/*
 * Reads viewpoints, builds the two nested objects that carry the player's view, and turns a glide
 * into pose tracks for them.
 */
#include "content/levels/eye.h"

#include "engine/animation/camera_rig.h"
#include "engine/animation/director.h"
#include "engine/animation/spline.h"

namespace content {
namespace {

constexpr int kCurveKeys = 60;

std::vector<PoseKey> PositionKeys(const Glide& glide) {
  if (glide.curve.empty()) return {{.time = glide.duration, .position = glide.to.position}};
  const Spline curve(glide.curve, false);
  std::vector<PoseKey> keys;
  for (int key = 1; key <= kCurveKeys; ++key) {
    const float share = static_cast<float>(key) / kCurveKeys;
    // The easing is applied to the distance along the curve: at a quarter of the time the eye has
    // covered about 15 percent of the length, at half the time 50 percent.
    const Vec3 position = curve.PointAt(Eased(Ease::InOutSine, share) * curve.Length());
    // Linear between keys, since their spacing already holds the easing; easing each step again
    // would make the eye stutter.
    keys.push_back({.time = share * glide.duration, .position = position, .ease = Ease::Linear});
  }
  return keys;
}

}  // namespace

Viewpoint ReadViewpoint(const Data& data) {
  Viewpoint view{ReadPoint(data["at"], kEyeHeight), data.Get("yaw", 0.0f)};
  view.pitch = data.Get("pitch", view.pitch, -80.0f, 80.0f);
  return view;
}

Eye BuildEye(Object& parent, const Viewpoint& view) {
  Object& body = parent.AddChild("Eye", view.position);
  body.SetLocalRotation(view.Heading());
  Object& lens = body.AddChild("Lens");
  lens.SetLocalRotation(view.Tilt());
  lens.Add<VirtualCamera>();
  return {body, lens};
}

void AddGlide(Director& director, const Eye& eye, const Glide& glide) {
  // Only ever lengthens the director, so longer content added earlier is not cut off.
  director.duration = std::max(director.duration, glide.duration);
  director.AddPoseTrack(eye.body, PositionKeys(glide));
  director.AddPoseTrack(eye.body, {{.time = glide.duration, .rotation = glide.to.Heading()}});
  director.AddPoseTrack(eye.lens, {{.time = glide.duration, .rotation = glide.to.Tilt()}});
}

}  // namespace content
