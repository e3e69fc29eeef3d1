/*
 * Assembles the player's hands under the camera, so that they follow the view, and connects them
 * to the controllers of the scene. The equipment is made first, because the scanner and weapon
 * builders append their models to its lists and the weapon scripts need its `WeaponController`.
 * Each tool has one holder with all its models beneath it, switched off, and a model's place in
 * the list is its index. The panel gets the holders together with the poses for raising and
 * lowering them.
 */
#include "content/tools/hands.h"

#include "content/game_scene.h"
#include "content/tools/effects.h"
#include "content/tools/tool_models.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/physics/collider.h"
#include "game/core/game_controller.h"
#include "game/core/level_controller.h"
#include "game/core/tutorial_script.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/gameplay/tools/lines.h"
#include "game/gameplay/tools/scanner_controller.h"
#include "game/gameplay/tools/weapon_controller.h"
#include "game/gameplay/tools/weapon_script.h"
#include "game/ui/burst_to_ui.h"
#include "game/ui/gameplay_ui_panel.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

/// A shot leaves the weapon's pivot pitched by this much, so the pivot always is, and its model undoes it.
constexpr Vec3 kPivotTurn{-110, 0, 0};
/// How far above its resting place the tutorial wants to see the scanner.
constexpr float kTutorialLift = 0.07f;

/// The tutorial's threshold is a height in the world, so it depends on where the level has put the camera.
class LiftMark : public Component {
 public:
  // Must be set before the first frame, which reads it.
  Ref<game::TutorialScript> tutorial;

 private:
  // Done on the first frame and not while building, so that the camera is already in place. A
  // scanner at a height of 1.20 gives a threshold of 1.27.
  void OnFirstFrame() override { tutorial->scannerYThreshold = Host().Position().y + kTutorialLift; }
};

/// In the camera's space. The weapon stays below the crowd's feet, and a tool put away is out of sight.
void SetPoses(game::GameplayUiPanel& panel) {
  panel.scannerActivePosition = {0.1f, -0.27f, 1.55f};
  panel.scannerActiveRotation = {0, 0, -3};
  panel.scannerInactivePosition = {-0.2f, -1.45f, 1.55f};
  panel.scannerInactiveRotation = {20, 0, 25};
  panel.weaponActivePosition = {0.25f, -0.55f, 1.4f};
  // Comes to (-118, -26, 0). The grip's opposite turn of 110 about the same axis leaves the model
  // looking as if it stood at (-8, -26, 0).
  panel.weaponActiveRotation = Vec3(-8, -26, 0) + kPivotTurn;
  panel.weaponInactivePosition = {0.55f, -1.35f, 1.3f};
  panel.weaponInactiveRotation = Vec3(35, -10, 0) + kPivotTurn;
}

// Switches the object off before returning it, so the callers add their components to an object
// that is already inactive.
Object& AddSwitchedOff(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  object.SetActive(false);
  return object;
}

// The collider, the controller and the hand are on or under the holder and serve all scanners; a
// model brings just its looks and its glass.
game::ScannerController& BuildScanner(const GameScene& scene, Object& hands,
                                      game::EquipableManager& equipment) {
  Object& scanner = AddSwitchedOff(hands, "Scanner");
  scanner.Add<Collider>(Collider::Box{{0.56f, 0.86f, 0.02f}}, Vec3(0, -0.13f, 0));
  scanner.Add<LiftMark>().tutorial = scene.tutorialScript;
  auto& controller = scanner.Add<game::ScannerController>();
  controller.camera = scene.mainCamera;
  controller.ZCoordOffset = 0;
  AddModel(scanner.AddChild("Hand"), LoadModel("tools/scanner_hand"));

  for (int index = 0; index < kScannerCount; ++index) {
    Object& model = AddScannerModel(scanner, index);
    model.SetActive(false);
    // Pushed in index order, so entry 2 is the model made for index 2. Keep it so, since the list
    // has no other link to the index.
    equipment.availableScanners.push_back(model);
    // `AddScannerModel` names the glass child with this same constant, and the result is used
    // without a check, so a scanner must have one.
    auto& lines = model.Find(kScannerGlass)->Add<game::Lines>();
    lines.scannerController = controller;
    lines.scrollSpeedY = -0.35f;
    // Both functions make a new material per call, so a change to one scanner's glass doesn't show
    // on another's.
    lines.opaqueBlackMaterial = DarkGlass();
    lines.transparentMaterial = SeeThroughGlass();
  }
  return controller;
}

// The pivot holds the grip, and the grip holds the hand and all weapons. The pivot carries the
// pitch of the shot and the grip cancels it for the models, so anything visible belongs under the
// grip.
Object& BuildWeapon(const GameScene& scene, Object& hands, game::EquipableManager& equipment) {
  Object& pivot = AddSwitchedOff(hands, "Weapon");
  Object& grip = pivot.AddChild("Grip");
  grip.SetLocalEuler(-kPivotTurn);
  AddModel(grip, LoadModel("tools/weapon_hand"));

  for (int index = 0; index < kWeaponCount; ++index) {
    const WeaponModel model = AddWeaponModel(grip, index);
    model.root->SetActive(false);
    equipment.availableWeapons.push_back(model.root);
    auto& script = model.root->Add<game::WeaponScript>();
    // Set by `BuildEquipment`, which therefore has to run first.
    script.weaponController = equipment.selectedWeapon;
    script.FirePoint = model.muzzle;
    script.Cam = scene.mainCamera;
    script.BeamSources = {model.beam};
    // The pivot and not the grip, since the pivot has the pitch with which a shot leaves.
    script.ParentObject = pivot;
  }
  return pivot;
}

// The panel and the game controller get the object, to switch it; the level controller gets the
// weapon controller, which lives on a separate object.
game::EquipableManager& BuildEquipment(const GameScene& scene) {
  Object& object = AddSwitchedOff(*scene.root, "Equipment");
  auto& equipment = object.Add<game::EquipableManager>();
  equipment.gameplayUiPanel = scene.gameplayUiPanel;
  // Always active: cut-scenes close the gate before the hands have come up.
  equipment.selectedWeapon = scene.root->AddChild("WeaponController").Add<game::WeaponController>();
  scene.levelController->weaponController = equipment.selectedWeapon;
  scene.gameController->EquipableManager = object;
  scene.gameplayUiPanel->equipableManager = object;
  return equipment;
}

}  // namespace

void BuildHands(const GameScene& scene) {
  Object& hands = scene.mainCamera->Host().AddChild("Hands");
  hands.layer = Layer::Hands;
  game::EquipableManager& equipment = BuildEquipment(scene);
  game::ScannerController& scanner = BuildScanner(scene, hands, equipment);
  scene.levelController->_scannerController = scanner;
  scene.gameplayUiPanel->scanner = scanner.Host();
  scene.gameplayUiPanel->weapon = BuildWeapon(scene, hands, equipment);
  SetPoses(*scene.gameplayUiPanel);

  auto& outline = hands.Add<Outline>();
  // Off until the tutorial, which gets it on the next line, wants something outlined.
  outline.SetEnabled(false);
  scene.tutorialScript->outliner = outline;

  // These three hand over recipes; no smoke, coin or banknote is made here.
  scene.uiController->smokeVFXSource = SmokePuff();
  scene.uiController->coinVFXSource = CoinSparkle();
  scene.burstToUI->floatingObjectSource = Banknote();
}

}  // namespace content
