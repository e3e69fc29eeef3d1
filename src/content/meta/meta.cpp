#include "content/meta/meta.h"

#include "content/meta/parts.h"
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "game/core/game_controller.h"
#include "game/core/level_controller.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

// Each lies beyond the sight of the others' cameras, and of the level's.
constexpr Vec3 kSitePosition{700, 0, 0};
constexpr Vec3 kCarouselPosition{-700, 0, 0};
constexpr Vec3 kMapPosition{0, 0, 700};

/// Gives `shell` a child that `build` fills in, the first time that it is shown.
Object& FillWhenShown(Object& shell, std::function<void(Object&)> build) {
  shell.SetActive(false);
  WhenShown(shell, [shell = Ref(&shell), contents = Prefab("Contents", std::move(build))] {
    if (shell->ChildCount() == 0) Instantiate(contents, shell);
  });
  return shell;
}

}  // namespace

void BuildMeta(const GameScene& scene) {
  const Ref<Object> root = scene.root;
  const Ref<game::LevelController> levels = scene.levelController;
  const Ref<game::GameController> shared = scene.gameController;
  const Ref<game::UIController> ui = scene.uiController;

  // The site is always shown just before the screen, and outlasts it while the base shrinks away.
  levels->BackgoundObject = FillWhenShown(root->AddChild("BuildingSite", kSitePosition),
                                          [=](Object& site) { shared->Metabase = BuildBuildingSite(site); });
  levels->MetaEnvironment = FillWhenShown(root->AddChild("MetaEnvironment"), [=](Object& screen) {
    BuildBuildScreen(screen, *shared->Metabase, *levels);
  });
  levels->ProgressionEnvironment = FillWhenShown(root->AddChild("ProgressionEnvironment", kMapPosition),
                                                 [=](Object& map) { BuildMap(map, *levels); });

  Object& canvas = AddCanvas(*root, "Carousel", kScreensSortOrder).Host();
  ui->MenuMapsPanel = FillWhenShown(AddScreen(canvas, "MenuMapsPanel", kClear), [=](Object& panel) {
    Instantiate(Prefab("MenuBases",
                       [&](Object& world) {
                         world.SetLocalPosition(kCarouselPosition);
                         BuildCarousel(panel, world, *ui);
                       }),
                root);
  });
}

}  // namespace content
