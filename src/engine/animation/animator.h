#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace engine {

/// A small state machine that cross-fades keyframe clips on the named objects below its own. Setting a
/// parameter that its controller does not declare does nothing.
class Animator : public Component {
 public:
  float speed = 1;

  /// `controller` names a file in assets/animations/.
  explicit Animator(std::string_view controller);

  void SetBool(std::string_view parameter, bool value);
  void SetFloat(std::string_view parameter, float value);
  /// Stays set until a transition takes it.
  void SetTrigger(std::string_view parameter);
  bool GetBool(std::string_view parameter) const;

  std::string_view StateName() const;
};

}  // namespace engine
