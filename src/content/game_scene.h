#pragma once

#include "content/levels/campaign.h"
#include "game/prelude.h"

namespace engine {
struct Scene;
}

namespace game {
class BurstToUI;
class DialogueController;
class GameController;
class GameplayUiPanel;
class LevelController;
class TutorialController;
class TutorialScript;
class UIController;
}  // namespace game

namespace content {

using namespace engine;

/// What the builders of the game scene share. All of it exists, still dormant and unwired, before the first
/// of them runs; each builder then sets the fields that point at what it makes.
struct GameScene {
  Ref<Object> root;
  Ref<Camera> mainCamera;  ///< Its object is switched off during the first launch's intro.
  Ref<Camera> uiCamera;
  std::shared_ptr<const Campaign> campaign;

  // Each on an object of its own below `root`.
  Ref<game::LevelController> levelController;
  Ref<game::GameController> gameController;
  Ref<game::UIController> uiController;
  Ref<game::GameplayUiPanel> gameplayUiPanel;
  Ref<game::TutorialController> tutorialController;
  Ref<game::TutorialScript> tutorialScript;
  Ref<game::DialogueController> dialogueController;
  Ref<game::BurstToUI> burstToUI;
};

inline constexpr std::string_view kGameSceneName = "Game";

/// The scene that is loaded anew for every level.
Scene MakeGameScene();

/// Provides the levels and the intro that the level controller loads. Call it before the first scene.
void ProvideLevelResources();

}  // namespace content
