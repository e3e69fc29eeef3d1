#pragma once

#include "game/prelude.h"

namespace game {

/// Remembers how large objects are at rest, so that an interrupted pulse cannot leave one inflated.
class RestScales {
 public:
  /// The local scale that `object` had when this was first asked.
  Vec3 Of(Ref<Object> object) {
    for (const auto& [known, scale] : scales) {
      if (known == object) return scale;
    }
    return scales.emplace_back(object, object->LocalScale()).second;
  }

 private:
  std::vector<std::pair<Ref<Object>, Vec3>> scales;
};

}  // namespace game
