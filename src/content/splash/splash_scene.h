#pragma once

#include <string_view>

#include "engine/scene/scenes.h"

namespace content {

/// The first scene: it brings what lasts for the whole run (the app controller, sound, ads, analytics and the
/// no-internet overlay), asks about privacy once, and loads `nextScene` behind its bar.
engine::Scene MakeSplashScene(std::string_view nextScene);

}  // namespace content
