#pragma once

namespace engine {
class Object;
}

namespace content {

struct LevelPlan;

/// Makes `root`, which is still under construction, a level for the level controller to play.
void BuildLevel(engine::Object& root, const LevelPlan& plan);

/// The first launch's cut-scene, from assets/cutscenes/intro.json. It brings its own camera.
void BuildIntro(engine::Object& root);

}  // namespace content
