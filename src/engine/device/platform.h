#pragma once

namespace engine {

class AudioOutput;
class Device;
class Display;
class PreferenceStore;
class Rumble;

/// Everything outside the engine that an application runs on. All of it outlives the application.
struct Platform {
  Device* device = nullptr;
  PreferenceStore* preferences = nullptr;
  Display* display = nullptr;    ///< Without one, nothing is drawn.
  AudioOutput* audio = nullptr;  ///< Without one, the game is silent.
  Rumble* rumble = nullptr;      ///< Without one, nothing is felt.
};

/// The running application's.
const Platform& ThisPlatform();

/// The running application's saved state.
inline PreferenceStore& Prefs() { return *ThisPlatform().preferences; }

namespace detail {
void SetPlatform(const Platform& platform);
}

}  // namespace engine
