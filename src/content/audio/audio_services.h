#pragma once

#include "engine/scene/object.h"

namespace content {

/// Adds the audio and haptics services, as assets/config/audio.json and haptics.json describe them, to the
/// first scene. They come alive before the rest of it and last for the run.
void BuildAudioServices(engine::Object& root);

}  // namespace content
