#pragma once

#include "engine/scene/component.h"

namespace game {

/// A placeholder for a level's own script. It does nothing.
class Level13Script : public engine::Component {};

}  // namespace game
