#pragma once

namespace content {

struct GameScene;

/// Adds the background music: a chase theme during bonus and boss levels, a calm one for the bases and the
/// map, and the main theme everywhere else.
void BuildMusic(const GameScene& scene);

}  // namespace content
