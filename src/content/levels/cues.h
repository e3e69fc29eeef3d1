#pragma once

#include "content/levels/stage.h"
#include "engine/tween/ease.h"
#include "game/audio/sound_effect.h"

namespace content {

/// One line of a cut-scene.
struct Cue {
  float time = 0;
  float duration = 0;
  Ease ease = Ease::InOutSine;
  std::optional<Viewpoint> camera;
  std::optional<game::SoundEffect> sound;

  std::string name;  ///< The prop or actor that the rest is about.
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  std::optional<Vec3> scale;
  std::vector<Vec3> route;  ///< Travelled at an even pace, facing the way.
  std::optional<bool> shown;
  std::optional<bool> disguised;
  std::string clips;
  bool puff = false;
};

/// The optional list "cues" of `entry`, in order of time.
std::vector<Cue> ReadCues(const Data& entry, const Names& names);

bool MovesCamera(const std::vector<Cue>& cues);

/// A director on a new child of the stage, which plays the cues and stops after the last. They play once
/// only: after that it is empty.
Director& BuildCutscene(Stage& stage, const std::string& name, const std::vector<Cue>& cues);

}  // namespace content
