#pragma once

namespace game {
class AdsManager;
}

namespace content {

// The settings of the outside services, from assets/config/. A broken file gets an error in the log, and the
// game plays on with the defaults.

/// The publisher's, and those that the game loads by path. Call it before the first scene.
void ProvideServiceSettings();
void ReadAdUnits(game::AdsManager& ads);

}  // namespace content
