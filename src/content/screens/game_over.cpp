#include "content/screens/panels.h"
#include "game/core/level_controller.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

void AddGloatingThief(Object& panel) {
  AddRays(panel, At(kMiddle, {0, 130}, {1500, 1500}), kDanger.WithAlpha(0.4f));
  Object& thief = AddImage(panel, "Thief", At(kMiddle, {0, 130}, {560, 560}), "thief").Host();
  PopInWhenShown(thief, 0.15f);
  thief.SetLocalEuler({0, 0, -6});
  WhileShown(thief, [](TweenMaker tweens, Ref<Object> self) {
    return tweens.LocalRotate(self, {0, 0, 6}, 0.6f)
        .With(Ease::InOutSine)
        .Loops(Tween::kForever, LoopType::Yoyo);
  });
}

}  // namespace

void BuildGameOver(const Screens& screens) {
  const Ref<game::LevelController> level = screens.scene.levelController;
  Object& panel = AddScreen(screens.canvas, "GameOverPanel", Color::Hex(0x35142E, 0.86f));
  screens.ui.gameOverPanel = panel;
  AddGloatingThief(panel);
  PopInWhenShown(AddRibbon(panel, "Title", At(kMiddle, {0, 600}, {780, 200}), "LEVEL FAILED"));

  const Ref<Label> reason = AddLabel(panel, "Reason", At(kMiddle, {0, -230}, {960, 100}), {}, 70);
  WhenShown(panel, [=] {
    reason->text = level->LevelInPlay().bonusLevel ? "A thief got past you!" : "You zapped an innocent!";
  });

  Object& buttons = AddRect(panel, "Buttons", At(kMiddle, {0, -520}, {}));
  // Late enough that a tap meant for a thief does not land on one.
  PopInWhenShown(buttons, 0.4f);
  AddTextButton(buttons, "RetryButton", At(kMiddle, {0, 90}, kWideButton), "RETRY")
      .onClick.Add(level, &game::LevelController::LevelFailed);
  AddAdButton(buttons, "SkipButton", At(kMiddle, {0, -120}, {kWideButton.x, 160}), "SKIP LEVEL")
      .onClick.Add(level, &game::LevelController::LevelFailedSkip);
}

}  // namespace content
