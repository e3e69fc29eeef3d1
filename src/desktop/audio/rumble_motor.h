#pragma once

#include <memory>

#include "engine/audio/rumble.h"

namespace desktop {

/// The first game controller that can rumble or, failing that, the device's own vibrator. Null when there is
/// neither. Destroy it before SDL shuts down.
std::unique_ptr<engine::Rumble> OpenRumble();

}  // namespace desktop
