// The tweens that move, turn and scale objects.

#include "engine/animation/spline.h"
#include "engine/base/random.h"
#include "engine/tween/motion.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

using detail::StartBlend;
using detail::StartMotion;

/// One of an object's three-number properties.
template <Vec3 (Transform::*kGet)() const, void (Transform::*kSet)(Vec3)>
struct Property {
  // Only the target is fixed here; the start is read through `Getter` when the tween begins, so a
  // delayed tween sets out from where the object is by then.
  static Tween To(Ref<Entity> owner, Ref<Object> object, Vec3 to, float duration) {
    return StartBlend(owner, object, to, duration, Getter(object),
                      [object](Vec3 value) { Set(object, value); });
  }

  static Tween To(Ref<Entity> owner, Ref<Object> object, Axis axis, float to, float duration) {
    const int index = static_cast<int>(axis);
    const auto set = [object, index](float value) {
      // Reads all three numbers afresh at each write, so that tweens of the other axes can run at
      // the same time.
      Vec3 all = Getter(object)();
      all[index] = value;
      Set(object, all);
    };
    return StartBlend(
        owner, object, to, duration, [object, index] { return Getter(object)()[index]; }, set);
  }

  /// Swings through `offsets` from where it starts; the first and the last are zero.
  static Tween Through(Ref<Entity> owner, Ref<Object> object, std::vector<Vec3> offsets, float duration) {
    return StartMotion(owner, object, duration, Getter(object), [object, offsets](Vec3 rest, float t, bool) {
      // With five offsets there are four swings: t = 0.6 gives place 2.4, which is 0.4 of the way
      // from offset 2 to offset 3. The clamp is for eases that overshoot, which would index
      // outside the list.
      const float place = Clamp01(t) * (offsets.size() - 1);
      // At t = 1 the place is the last offset itself; staying on the last swing makes that its
      // end, and so the rest value.
      const std::size_t swing = std::min<std::size_t>(place, offsets.size() - 2);
      Set(object, rest + Lerp(offsets[swing], offsets[swing + 1], Eased(Ease::InOutSine, place - swing)));
    });
  }

  static auto Getter(Ref<Object> object) {
    return [object] { return ((*object).*kGet)(); };
  }
  static void Set(Ref<Object> object, Vec3 value) { ((*object).*kSet)(value); }
};

using WorldPosition = Property<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Property<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalAngles = Property<&Transform::LocalEuler, &Transform::SetLocalEuler>;
using LocalScale = Property<&Transform::LocalScale, &Transform::SetLocalScale>;

/// Unlike `Slerp`, lets an ease overshoot.
Quat Turned(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

// `vibrato` is swings per second: 10 over half a second makes 5. Two are the least that leave an
// offset between the zeros at both ends.
int SwingCount(int vibrato, float duration) { return std::max(2, static_cast<int>(vibrato * duration)); }

std::vector<Vec3> PunchOffsets(Vec3 punch, float duration, int vibrato, float elasticity) {
  const int swings = SwingCount(vibrato, duration);
  std::vector<Vec3> offsets(swings + 1);
  for (int i = 1; i < swings; ++i) {
    // Fades the swings: five of them leave 1, 0.8, 0.6 and 0.4. Even offsets go the other way, so
    // an elasticity of 0.5 makes the factors 1, -0.4, 0.6 and -0.2, and one of 0 returns to rest
    // in between.
    const float left = 1 - (i - 1.0f) / swings;
    offsets[i] = punch * left * (i % 2 ? 1 : -Clamp01(elasticity));
  }
  return offsets;
}

// The offsets are drawn when the tween is made, so its laps repeat the same shake.
std::vector<Vec3> ShakeOffsets(Vec3 strength, float duration, int vibrato, float randomness) {
  const int swings = SwingCount(vibrato, duration);
  std::vector<Vec3> offsets(swings + 1);
  float degrees = Random().Range(0, 360);
  for (int i = 1; i < swings; ++i) {
    offsets[i] = Euler({0, 0, degrees}) * kRight * strength * (1 - (i - 1.0f) / swings);
    // Points roughly back across the rest position; with `randomness` 0 the shake keeps to one
    // line.
    degrees += 180 + Random().Range(-randomness, randomness);
  }
  return offsets;
}

}  // namespace

Tween TweenMaker::Move(Ref<Object> object, Vec3 to, float duration) const {
  return WorldPosition::To(owner, object, to, duration);
}

Tween TweenMaker::LocalMove(Ref<Object> object, Vec3 to, float duration) const {
  return LocalPosition::To(owner, object, to, duration);
}

// With `Relative` the scale is added, not multiplied: from 2 with `to` 1 it ends at 3.
Tween TweenMaker::Scale(Ref<Object> object, Vec3 to, float duration) const {
  return LocalScale::To(owner, object, to, duration);
}

Tween TweenMaker::Move(Ref<Object> object, Axis axis, float to, float duration) const {
  return WorldPosition::To(owner, object, axis, to, duration);
}

Tween TweenMaker::LocalMove(Ref<Object> object, Axis axis, float to, float duration) const {
  return LocalPosition::To(owner, object, axis, to, duration);
}

Tween TweenMaker::Scale(Ref<Object> object, Axis axis, float to, float duration) const {
  return LocalScale::To(owner, object, axis, to, duration);
}

// The path is made of `points` alone, without the object's own position. The eased t is a share of
// the path's length, not of the number of points.
Tween TweenMaker::Path(Ref<Object> object, std::vector<Vec3> points, float duration, int resolution) const {
  return StartMotion(
      owner, object, duration, [points, resolution] { return Spline(points, false, resolution); },
      [object](const Spline& path, float t, bool) { object->SetPosition(path.PointAt(t * path.Length())); });
}

Tween TweenMaker::RotateTo(Ref<Object> object, Quat to, float duration) const {
  return StartMotion(
      owner, object, duration, [object] { return object->Rotation(); },
      [object, to](Quat from, float t, bool relative) {
        // `to * from` turns about the world's axes. The slerp goes the short way round, so the two
        // ends are at most half a turn apart.
        object->SetRotation(Turned(from, relative ? to * from : to, t));
      });
}

// Whole turns are lost in the quaternion: 360 degrees ends where 0 does. `RotateBy` makes full
// spins.
Tween TweenMaker::Rotate(Ref<Object> object, Vec3 toDegrees, float duration) const {
  return RotateTo(object, Euler(toDegrees), duration);
}

Tween TweenMaker::LocalRotate(Ref<Object> object, Vec3 toDegrees, float duration) const {
  return StartMotion(
      owner, object, duration, [object] { return object->LocalRotation(); },
      [object, to = Euler(toDegrees)](Quat from, float t, bool relative) {
        // The other order than in `RotateTo`: `from * to` turns about the object's own axes.
        object->SetLocalRotation(Turned(from, relative ? from * to : to, t));
      });
}

// Scales the angles rather than blending two rotations, which keeps full turns: 720 degrees about
// one axis is a half turn at t = 0.25.
Tween TweenMaker::RotateBy(Ref<Object> object, Vec3 degrees, float duration) const {
  return StartMotion(
      owner, object, duration, [object] { return object->Rotation(); },
      [object, degrees](Quat from, float t, bool) { object->SetRotation(Euler(degrees * t) * from); });
}

Tween TweenMaker::LocalRotateBy(Ref<Object> object, Vec3 degrees, float duration) const {
  return StartMotion(
      owner, object, duration, [object] { return object->LocalRotation(); },
      [object, degrees](Quat from, float t, bool) { object->SetLocalRotation(from * Euler(degrees * t)); });
}

Tween TweenMaker::LookAt(Ref<Object> object, Vec3 point, float duration) const {
  const auto start = [object, point] {
    const Vec3 direction = Normalized(point - object->Position());
    // An object already at the point has no direction to face and keeps its rotation. Both ends
    // are taken once, so moving the object later does not change where it turns to.
    return std::pair(object->Rotation(), direction == kZero ? object->Rotation() : LookRotation(direction));
  };
  return StartMotion(owner, object, duration, start,
                     [object](const std::pair<Quat, Quat>& turn, float t, bool) {
                       object->SetRotation(Turned(turn.first, turn.second, t));
                     });
}

Tween TweenMaker::PunchPosition(Ref<Object> object, Vec3 punch, float duration, int vibrato,
                                float elasticity) const {
  return LocalPosition::Through(owner, object, PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween TweenMaker::PunchRotation(Ref<Object> object, Vec3 punch, float duration, int vibrato,
                                float elasticity) const {
  return LocalAngles::Through(owner, object, PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

// The offsets add to the scale: a punch of 0.2 on a scale of 1 aims its first swing at 1.2.
Tween TweenMaker::PunchScale(Ref<Object> object, Vec3 punch, float duration, int vibrato,
                             float elasticity) const {
  return LocalScale::Through(owner, object, PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween TweenMaker::ShakePosition(Ref<Object> object, Vec3 strength, float duration, int vibrato,
                                float randomness) const {
  return LocalPosition::Through(owner, object, ShakeOffsets(strength, duration, vibrato, randomness),
                                duration);
}

}  // namespace engine
