/*
 * Makes the canvas that carries the closer, then runs the builders with one shared set of
 * references. The main menu must precede the settings and pause panels, since it returns the bar
 * whose switches they repeat.
 */
#include "content/screens/screens.h"

#include "content/screens/panels.h"
#include "game/ui/smoothclose.h"
#include "game/ui/ui_controller.h"

namespace content {

void BuildScreens(const GameScene& scene) {
  Object& canvas = AddCanvas(*scene.root, "Screens", kScreensSortOrder).Host();
  const Screens screens{scene, *scene.uiController, canvas.Add<game::Smoothclose>(), canvas, ReadCatalogue()};
  screens.closer.scaleDuration = 0.25f;

  BuildHud(screens);
  BuildDialogueBoxes(screens);
  game::SettingBar& bar = BuildMainMenu(screens);
  BuildWeaponLoadout(screens);
  BuildScannerLoadout(screens);
  BuildSettings(screens, bar);
  BuildPause(screens, bar);
  BuildGameOver(screens);
  BuildLevelComplete(screens);
  BuildLoadingOverlay(scene);
}

}  // namespace content
