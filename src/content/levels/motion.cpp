/*
 * Turns one entry of a prop's motion data into a function that sets an object moving. ReadMotion
 * picks the kind by the field that is present, and that kind's reader checks the values at once
 * and returns a function with copies of them. The function can thus run later, and on several
 * objects, without the data. Spin, swing, bob and pulse are tweens that share Looping, while the
 * others set up a component.
 */
#include "content/levels/motion.h"

#include "engine/animation/spline_follower.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/gameplay/visuals/material_lerp.h"
#include "game/gameplay/visuals/movers.h"
#include "game/gameplay/visuals/texture_scroller.h"

namespace content {
namespace {

constexpr float kFullTurn = 360;

float ReadPeriod(const Data& data) { return data.Get("period", 2.0f, 0.05f, 3600.0f); }

/// Repeats the tween that `make` returns for the moving object.
template <class Make>
Motion Looping(const Data& data, LoopType type, Make make) {
  return [=, delay = ReadSeconds(data, "delay", 0)](Object& object) {
    auto& animation = object.Add<TweenAnimation>();
    animation.playOnEnable = true;
    animation.make = [=, target = Ref(&object)](TweenMaker tweens) {
      // A yoyo turns back at each end, so it slows down there. A restarting tween needs an even
      // speed, or the motion would falter at every join.
      const Ease ease = type == LoopType::Yoyo ? Ease::InOutSine : Ease::Linear;
      return make(tweens, target).With(ease).Delay(delay).Loops(Tween::kForever, type);
    };
  };
}

Motion Spin(const Data& data, const Data& amount) {
  const Vec3 rate = amount.As<Vec3>();
  // A zero rate has no length to divide by in the next step.
  if (rate == kZero) amount.Fail("must not be zero");
  // The rate is in degrees per second. [0, 90, 0] gives a period of 4 seconds and a turn of [0,
  // 360, 0], which ends where it began, so the restart does not show.
  const float period = kFullTurn / glm::length(rate);
  return Looping(data, LoopType::Restart, [=](TweenMaker tweens, Ref<Object> target) {
    return tweens.LocalRotateBy(target, rate * period, period);
  });
}

Motion Swing(const Data& data, const Data& amount) {
  const Vec3 reach = amount.As<Vec3>();
  const float period = ReadPeriod(data);
  const Motion swing = Looping(data, LoopType::Yoyo, [=](TweenMaker tweens, Ref<Object> target) {
    // Half a period carries the object from one extreme to the other, and the yoyo uses the second
    // half to bring it back.
    return tweens.LocalRotateBy(target, 2.0f * reach, period / 2);
  });
  return [=](Object& object) {
    // Turning back by the reach first centres the swing on the placed pose: a reach of 10 runs
    // from -10 to 10.
    object.Rotate(-reach);
    swing(object);
  };
}

Motion Bob(const Data& data, const Data& amount) {
  const Vec3 offset = amount.As<Vec3>();
  const float period = ReadPeriod(data);
  return Looping(data, LoopType::Yoyo, [=](TweenMaker tweens, Ref<Object> target) {
    // The offset counts from where the object stands. That place is one end of the path and not
    // its middle, unlike a swing's.
    return tweens.LocalMove(target, offset, period / 2).Relative();
  });
}

Motion Pulse(const Data& data, const Data& amount) {
  const Vec3 scale = ReadScale(amount);
  const float period = ReadPeriod(data);
  return Looping(data, LoopType::Yoyo, [=](TweenMaker tweens, Ref<Object> target) {
    return tweens.Scale(target, scale, period / 2);
  });
}

// The two sliding components differ in which wait they have, so the caller passes a pointer to the
// member that `wait` goes into.
template <class Slider>
Motion SlideWith(const Data& data, const Data& amount, float Slider::*waitField, float wait) {
  return [=, offset = amount.As<Vec3>(), period = ReadPeriod(data)](Object& object) {
    Slider& slider = object.Add<Slider>();
    slider.target = object;
    slider.moveOffset = offset;
    slider.moveDuration = period;
    slider.*waitField = wait;
  };
}

Motion Slide(const Data& data, const Data& amount) {
  // With a "pause" the wait falls between moves, and "delay" is not asked for. Without one, the
  // delay, or 0, comes before the start.
  if (data.Find("pause")) {
    return SlideWith(data, amount, &game::RepeatingAnimation::delayBetween, ReadSeconds(data, "pause", 0));
  }
  return SlideWith(data, amount, &game::RepeatingAnimationStartDelay::startDelay,
                   ReadSeconds(data, "delay", 0));
}

Motion Ripple(const Data& data, const Data& amount) {
  return [speed = amount.As<Vec2>(), tiling = data.Get("tiling", 0.5f, 0.01f, 100.0f)](Object& object) {
    Material& material = object.Get<MeshRenderer>()->OwnMaterial();
    material.texture = "ripples";
    material.tiling = tiling;
    auto& water = object.Add<game::WaterOffset>();
    water.scrollSpeedX = speed.x;
    water.scrollSpeedY = speed.y;
  };
}

Motion Drift(const Data& data, const Data& amount) {
  // The pair in "alpha" is the start and the end, by default from 0.1 to 0.5.
  return [distance = amount.InRange(0.01f, 100.0f), speed = ReadSpeed(data, "speed", 1),
          alpha = data.Get("alpha", Vec2(0.1f, 0.5f))](Object& object) {
    auto& glow = object.Add<game::MaterialLerp>();
    glow.moveDistance = distance;
    glow.moveSpeed = speed;
    glow.startAlpha = alpha.x;
    glow.endAlpha = alpha.y;
  };
}

Motion Route(const Data& data, const Data& amount) {
  // ReadPath looks the field up by name in the entry, so the amount serves only to report the
  // error.
  const std::vector<Vec3> points = ReadPath(data, "route");
  if (points.size() < 2) amount.Fail("needs two points or more");
  return
      [spline = Spline(points, data.Get("loop", true)), speed = ReadSpeed(data, "speed", 1)](Object& object) {
        // The follower goes on the parent, which leaves the model object's own transform to other
        // motions.
        auto& follower = object.Parent()->Add<SplineFollower>();
        follower.spline = spline;
        follower.speed = speed;
      };
}

/// A final "*" matches every joint that starts alike.
std::vector<std::string> ReadJoints(const Data& field, const std::string& model) {
  const std::string pattern = field.As<std::string>();
  // Used only when the pattern ends in a star: "wheel*" gives "wheel". For an empty pattern the
  // length wraps round, and substr cuts it back to nothing.
  const std::string_view start = std::string_view(pattern).substr(0, pattern.size() - 1);
  std::vector<std::string> joints;
  const SharedModel loaded = LoadModel(model);
  for (const Joint& joint : loaded->joints) {
    const bool matches = pattern.ends_with('*') ? joint.name.starts_with(start) : joint.name == pattern;
    // Unnamed joints are left out even for "*", because ReadMotion finds the objects again by
    // name.
    if (matches && !joint.name.empty()) joints.push_back(joint.name);
  }
  if (joints.empty()) field.Fail("is no joint of " + model);
  return joints;
}

struct MotionKind {
  std::string_view field;
  Motion (*read)(const Data& data, const Data& amount);
  // When false, the motion is given the whole model and "joint" is not looked for.
  bool movesJoints;
};

// The order is one of precedence: an entry with both "spin" and "bob" is read as a spin.
constexpr MotionKind kMotionKinds[] = {
    {"spin", Spin, true},   {"swing", Swing, true},    {"bob", Bob, true},      {"pulse", Pulse, true},
    {"slide", Slide, true}, {"ripple", Ripple, false}, {"drift", Drift, false}, {"route", Route, false}};

}  // namespace

Motion ReadMotion(const Data& data, const std::string& model) {
  for (const MotionKind& kind : kMotionKinds) {
    const Data* amount = data.Find(kind.field);
    if (!amount) continue;
    const Motion motion = kind.read(data, *amount);
    if (!kind.movesJoints || !data.Find("joint")) return motion;
    // The joints are matched while the data is read, so a wrong name fails then and not when the
    // prop is built. Each match gets the motion separately.
    return [motion, joints = ReadJoints(data["joint"], model)](Object& object) {
      for (const std::string& joint : joints) motion(*object.Find(joint));
    };
  }
  data.Fail("needs one of: spin, swing, bob, pulse, slide, ripple, drift, route");
}

}  // namespace content
