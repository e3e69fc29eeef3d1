#pragma once

#include <optional>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

/// What a director does at its end.
enum class WrapMode { None, Hold, Loop };

/// A local pose that a track reaches at `time`, from the key before it or from where the object stood
/// when the director began to play. What a key leaves out stays as it was.
struct PoseKey {
  float time = 0;
  std::optional<Vec3> position = {};
  std::optional<Quat> rotation = {};
  std::optional<Vec3> scale = {};
  Ease ease = Ease::InOutSine;
};

/// Plays a cut-scene on game time: poses, switches and signals along one timeline. Being disabled stops it
/// with no notification.
class Director : public Component {
 public:
  float duration = 0;
  float speed = 1;
  WrapMode wrapMode = WrapMode::None;
  /// Plays in the frame in which it is enabled, once everything enabled with it is listening.
  bool playOnEnable = false;

  Event<Ref<Director>> played;
  Event<Ref<Director>> stopped;

  /// `keys` are in order of time.
  void AddPoseTrack(Ref<Object> object, std::vector<PoseKey> keys);
  void AddActivation(float at, Ref<Object> object, bool on);
  /// Also how a cut-scene sets an animator's parameters.
  void AddSignal(float at, Callback<> signal);

  /// Drops every track and signal. Not while playing; a handler of `stopped` may call it.
  void Clear();

  /// Starts from the beginning. Does nothing while playing, or on an inactive object.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }
  /// Forgets how far it has played, with no notification.
  void RebuildGraph();

 private:
  friend void AdvanceDirectors();

  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  struct PoseTrack {
    Ref<Object> object;
    std::vector<PoseKey> keys;
    Pose start;
  };
  struct Signal {
    float time;
    Callback<> callback;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance();
  void Show(const PoseTrack& track) const;

  std::vector<PoseTrack> tracks;
  std::vector<Signal> signals;
  std::size_t nextSignal = 0;
  float time = 0;
  bool playing = false;
  bool startPending = false;
};

void AdvanceDirectors();

}  // namespace engine
