#pragma once

namespace content {

struct GameScene;

/// Hangs the scanner and the weapon under the main camera, switched off, and wires them and the equipment to
/// the scene's controllers. Also gives those their smoke, coin and banknote, and the tutorial its outline.
void BuildHands(const GameScene& scene);

}  // namespace content
