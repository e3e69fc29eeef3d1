#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Data;

/// One thing that clips change on one named object.
struct AnimationChannel {
  enum class Kind { Turn, Move, Scale };

  std::string target;
  Kind kind = Kind::Turn;

  bool operator==(const AnimationChannel&) const = default;
};

/// A smooth curve through keys, which never overshoots them.
struct AnimationTrack {
  struct Key {
    float at;  ///< From 0 to 1.
    Vec3 value;
    Vec3 slope = kZero;
  };

  int channel = 0;
  float seconds = 1;
  bool loops = true;
  float lead = 0;  ///< The share of a loop by which it is ahead.
  std::vector<Key> keys;

  Vec3 Sample(float time) const;
};

struct AnimationClip {
  float seconds = 1;
  /// At most one for a channel. Those taken over from another clip keep that clip's timing.
  std::vector<AnimationTrack> tracks;

  /// Replaces any track on the same channel.
  void Set(AnimationTrack track);
};

/// Adds the tracks in `data` to `clip`, and any channel that is new to `channels`.
void ReadTracks(const Data& data, AnimationClip& clip, std::vector<AnimationChannel>& channels);

}  // namespace engine
