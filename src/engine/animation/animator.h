#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {

struct AnimationClip;
struct AnimatorController;

/// A small state machine that cross-fades keyframe clips on the named objects below its own. Setting a
/// parameter that its controller does not declare does nothing. Whenever it is enabled it starts from the
/// first state, with the parameters as they stand. docs/animation.md describes the files.
class Animator : public Component {
 public:
  float speed = 1;
  Clock clock = Clock::Scaled;
  /// Seconds by which looping clips are ahead, which keeps a crowd out of step.
  float phase = 0;

  /// `controller` names a file in assets/animations/. Throws `AssetError`.
  explicit Animator(std::string_view controller);

  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
  void SetFloat(std::string_view parameter, float value);
  /// Stays set until a transition takes it.
  void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }
  bool GetBool(std::string_view parameter) const;

  std::string_view StateName() const;

  bool HasClip(std::string_view clip) const;
  /// Lets this animator alone play other clips in a state: one name, or several joined by "+", of which the
  /// later win where they move the same thing. Throws `AssetError` for an unknown name.
  void SetClips(std::string_view stateName, std::string_view clipNames);

 private:
  friend void AdvanceAnimators();

  /// One of the controller's channels on this animator's objects.
  struct Binding {
    Ref<Object> target;
    Vec3 rest;
    Vec3 shown;
    Vec3 fadeFrom;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Advance(float seconds);
  void TakeTransition();
  void Enter(int newState, float fadeSeconds);
  void Show();

  std::shared_ptr<const AnimatorController> controller;
  std::vector<float> parameters;
  std::vector<std::vector<const AnimationClip*>> clipsByState;
  std::vector<Binding> bindings;
  std::vector<Vec3> pose;
  int state = 0;
  float time = 0;
  float fade = 1;  ///< From 0 to 1 as the state takes over.
  float fadeRate = 0;
};

void AdvanceAnimators();

}  // namespace engine
