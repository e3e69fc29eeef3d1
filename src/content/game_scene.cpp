/*
 * Builds the game scene below a given root in a fixed order: a shared record is filled with the
 * campaign, cameras and controllers, the controllers are pointed at one another, and then the
 * builders of hands, screens, meta and music receive the record. It also registers prefabs for the
 * intro and for each campaign level, which hold a builder function rather than finished objects.
 */
#include "content/game_scene.h"

#include "content/audio/music.h"
#include "content/levels/level.h"
#include "content/levels/level_plan.h"
#include "content/meta/meta.h"
#include "content/screens/screens.h"
#include "content/tools/hands.h"
#include "engine/animation/camera_rig.h"
#include "engine/graphics/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "game/core/dialogue_controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_controller.h"
#include "game/core/tutorial_controller.h"
#include "game/core/tutorial_script.h"
#include "game/gameplay/characters/thief_manager.h"
#include "game/ui/burst_to_ui.h"
#include "game/ui/gameplay_ui_panel.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

// Only the main camera gets the tag and the rig; the other one projects in screen space.
void AddCameras(GameScene& scene) {
  Object& main = scene.root->AddChild("MainCamera");
  main.tag = Camera::kMainTag;
  scene.mainCamera = main.Add<Camera>();
  main.Add<CameraRig>();
  scene.uiCamera = scene.root->AddChild("UiCamera").Add<Camera>();
  scene.uiCamera->projection = Camera::Projection::Screen;
}

void AddControllers(GameScene& scene) {
  Object& root = *scene.root;
  root.AddChild("ThiefManager").Add<game::ThiefManager>();
  scene.levelController = root.AddChild("LevelController").Add<game::LevelController>();
  scene.gameController = root.AddChild("GameController").Add<game::GameController>();
  scene.uiController = root.AddChild("UIController").Add<game::UIController>();
  scene.gameplayUiPanel = root.AddChild("GameplayUiPanel").Add<game::GameplayUiPanel>();
  scene.tutorialController = root.AddChild("TutorialController").Add<game::TutorialController>();
  scene.tutorialScript = root.AddChild("TutorialScript").Add<game::TutorialScript>();
  scene.dialogueController = root.AddChild("DialogueController").Add<game::DialogueController>();
  scene.burstToUI = root.AddChild("BurstToUI").Add<game::BurstToUI>();
}

void WireControllers(const GameScene& scene) {
  // The controller gets the campaign's own list, so an index into it means the same level as in
  // LoadLevel.
  scene.levelController->levels = scene.campaign->levels;
  scene.levelController->_uiController = scene.uiController;
  scene.levelController->_gameplayUiPanel = scene.gameplayUiPanel;
  scene.uiController->_uiPanel = scene.gameplayUiPanel;
  scene.burstToUI->levelController = scene.levelController;
  scene.burstToUI->mainCamera = scene.mainCamera;
  scene.burstToUI->uiCamera = scene.uiCamera;
  scene.tutorialController->TutorialScript = scene.tutorialScript;
}

// The record is a local that is gone when this function returns, so a builder must keep the Refs
// it needs and never a reference to the record.
void BuildGameScene(Object& root) {
  GameScene scene;
  scene.root = root;
  scene.campaign = LoadCampaign();
  AddCameras(scene);
  AddControllers(scene);
  WireControllers(scene);
  BuildHands(scene);
  BuildScreens(scene);
  BuildMeta(scene);
  BuildMusic(scene);
}

}  // namespace

Scene MakeGameScene() { return {std::string(kGameSceneName), BuildGameScene}; }

void ProvideLevelResources() {
  Resources<Prefab>::Provide("Cutscene", [] { return Prefab("Cutscene", BuildIntro); });
  // Resource names count from 1 and campaign indices from 0, so index 0 is provided as
  // "AllLevels/Level 1". The count comes from the campaign, which is therefore read here if it has
  // not been already.
  for (int index = 0; index < LoadCampaign()->LevelCount(); ++index) {
    // The index is captured by value because the loop variable no longer exists when the level is
    // built.
    Resources<Prefab>::Provide(fmt::format("AllLevels/Level {}", index + 1), [index] {
      return Prefab(fmt::format("Level {}", index + 1),
                    [index](Object& root) { BuildLevel(root, LoadLevel(*LoadCampaign(), index)); });
    });
  }
}

}  // namespace content
