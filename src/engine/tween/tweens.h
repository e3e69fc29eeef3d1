#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Label;

enum class Axis { X, Y, Z };

/// Makes tweens for one owner. Durations are seconds. An empty target throws.
///
///     Tweens().Scale(door, kOne, 0.3f).With(Ease::OutBack).OnComplete([this] { Open(); });
class TweenMaker {
 public:
  explicit TweenMaker(Ref<Entity> owner) : owner(owner) {}

  Sequence NewSequence() const;

  /// A UI object's local position is its anchored position.
  Tween Move(Ref<Object> object, Vec3 to, float duration) const;
  Tween LocalMove(Ref<Object> object, Vec3 to, float duration) const;
  Tween Scale(Ref<Object> object, Vec3 to, float duration) const;
  /// These write that one axis only.
  Tween Move(Ref<Object> object, Axis axis, float to, float duration) const;
  Tween LocalMove(Ref<Object> object, Axis axis, float to, float duration) const;
  Tween Scale(Ref<Object> object, Axis axis, float to, float duration) const;
  /// At an even pace along a Catmull-Rom curve through the world `points`, measured in `resolution` steps
  /// between each two.
  Tween Path(Ref<Object> object, std::vector<Vec3> points, float duration, int resolution = 10) const;

  /// The shortest way to a rotation or to Euler angles.
  Tween RotateTo(Ref<Object> object, Quat to, float duration) const;
  Tween Rotate(Ref<Object> object, Vec3 toDegrees, float duration) const;
  Tween LocalRotate(Ref<Object> object, Vec3 toDegrees, float duration) const;
  /// Adds the whole turn, also a full one, about the world's or its own axes.
  Tween RotateBy(Ref<Object> object, Vec3 degrees, float duration) const;
  Tween LocalRotateBy(Ref<Object> object, Vec3 degrees, float duration) const;
  /// Turns to face `point` as seen from where the object is when the tween begins.
  Tween LookAt(Ref<Object> object, Vec3 point, float duration) const;

  /// Springs out by `punch` and swings back to the start, `vibrato` times a second. `elasticity` (0 to 1)
  /// is how far it swings past the start. All local.
  Tween PunchPosition(Ref<Object> object, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1) const;
  Tween PunchRotation(Ref<Object> object, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1) const;
  Tween PunchScale(Ref<Object> object, Vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1) const;
  /// Jolts to and fro in x and y, fading out; each jolt strays up to `randomness` degrees from straight back.
  Tween ShakePosition(Ref<Object> object, Vec3 strength, float duration, int vibrato, float randomness) const;

  /// Any value, through a getter (asked once, for the start) and a setter.
  Tween Value(std::function<float()> get, std::function<void(float)> set, float to, float duration) const;
  Tween Value(float from, float to, float duration, std::function<void(float)> set) const;
  Tween ColorValue(std::function<Color()> get, std::function<void(Color)> set, Color to,
                   float duration) const;

  Tween Tint(Ref<Graphic> graphic, Color to, float duration) const;
  Tween Fade(Ref<Graphic> graphic, float toAlpha, float duration) const;
  Tween Fade(Ref<CanvasGroup> group, float toAlpha, float duration) const;
  Tween FillAmount(Ref<Image> image, float to, float duration) const;
  /// Counts in whole numbers, with a comma every three digits.
  Tween Counter(Ref<Label> label, int from, int to, float duration) const;

 private:
  Ref<Entity> owner;
};

/// A tween that a scene sets up and something else plays.
class TweenAnimation : public Component {
 public:
  std::function<Tween(TweenMaker)> make;
  /// Plays whenever this is enabled, and stops when it is disabled.
  bool playOnEnable = false;

  /// Starts over when it has played before.
  void Play();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Tween tween;
};

}  // namespace engine
