#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/animation/animation_clip.h"

namespace engine {

/// A file of assets/animations/ with the clip files that it includes, shared by its animators.
struct AnimatorController {
  struct Parameter {
    std::string name;
    bool isTrigger = false;
  };

  struct State {
    std::string name;
    std::vector<const AnimationClip*> clips;
    int pace = -1;  ///< The parameter that multiplies its speed, if any.
  };

  /// Holds while the parameter is above the threshold, or while it is not.
  struct Condition {
    int parameter = 0;
    bool above = true;
    float threshold = 0;
  };

  struct Transition {
    std::vector<int> from;  ///< Empty means any state.
    int to = 0;
    std::vector<Condition> conditions;
    bool atEnd = false;
    float fade = 0;
  };

  std::string path;
  std::vector<AnimationChannel> channels;
  std::map<std::string, AnimationClip, std::less<>> clips;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;

  /// Cached. Throws `AssetError`.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name);

  /// -1 when there is none.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  /// The clips of "sit+clap"; empty when one is unknown.
  std::vector<const AnimationClip*> FindClips(std::string_view names) const;
};

}  // namespace engine
