/*
 * Builds the menu panel that leafs through the bases. The bases stand in a world of their own,
 * outside the panel, and MenuMetaManager holds their list and the index of the one shown. The
 * heading, the progress bar and the arrows all go by that index. AddBases has to run first,
 * because the heading already asks for the base shown while it is being built.
 */
#include "content/meta/base.h"
#include "content/meta/base_progress.h"
#include "content/meta/parts.h"
#include "content/meta/scenery.h"
#include "content/screens/widgets.h"
#include "game/meta/menu_meta_base_manager.h"
#include "game/meta/menu_meta_manager.h"
#include "game/meta/met_ui_panel.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

using game::MenuMetaManager;

constexpr float kButtonRow = kBannerHeight + 170;

void AddBases(Object& world, MenuMetaManager& carousel) {
  AddBaseSurroundings(world);
  for (const BasePlan& plan : ReadBasePlans()) {
    Object& base = world.AddChild(plan.name);
    base.SetActive(false);
    // The index is the size of the list before this base joins it, so it matches the base's place
    // there.
    BuildBase(base.Add<game::MenuMetaBaseManager>(), plan,
              static_cast<int>(carousel.MetaEnvironments.size()));
    carousel.MetaEnvironments.push_back(base);
    // Grows in step with the list of bases, so that one index serves both.
    carousel.MetaEnvironmentNames.push_back(plan.name);
  }
}

/// It fades where there is nothing further that way.
Button& AddArrow(Object& panel, std::string name, int step, Ref<MenuMetaManager> carousel) {
  // The step also gives the side: -1 puts the arrow at -290, 1 at 290.
  Object& holder = AddRect(panel, name, At(kBottom, {step * 290, kButtonRow}, {220, 190}));
  Button& button = AddIconButton(holder, name + "Button", At(kMiddle, {}, {220, 190}), "chevron");
  // A step of -1 mirrors the icon, so one picture serves both ways.
  holder.Find("Icon")->SetLocalScale({step, 1, 1});
  button.onClick.Add(button, [] { PlaySound(game::SoundEffect::Whoosh); });
  KeepUpToDate(holder, [=, group = Ref(&holder.Add<CanvasGroup>())] {
    const int beyond = carousel->Index() + step;
    // With five bases and the last one shown, a step of 1 leads to 5, which is no index, so that
    // arrow fades and takes no clicks.
    group->interactable = beyond >= 0 && beyond < std::ssize(carousel->MetaEnvironments);
    group->alpha = group->interactable ? 1 : 0.35f;
  });
  return button;
}

void AddHeading(Object& panel, Ref<MenuMetaManager> carousel) {
  Object& ribbon = AddRibbon(panel, "Title", At(kTop, {0, -300}, {720, 150}), {}, kNeutral);
  carousel->nameText = ribbon.Find("Caption")->Get<Label>();
  const auto shown = [carousel] {
    return carousel->MetaEnvironments[carousel->Index()]->Get<game::BuildingRow>();
  };
  AddBaseProgress(panel, At(kBottom, {0, kButtonRow + 250}, {660, 56}),
                  static_cast<int>(shown()->metaBuilding.size()), shown);
}

}  // namespace

void BuildCarousel(Object& panel, Object& world, game::UIController& ui) {
  Rect& rect = panel.Add<Rect>();
  rect.anchorMin = kBottomLeft;
  rect.anchorMax = kTopRight;
  panel.Add<game::MetUiPanel>().MetaBase = world;
  auto& carousel = panel.Add<MenuMetaManager>();
  carousel.offsetX = 8;
  AddBases(world, carousel);

  AddHeading(panel, carousel);
  carousel.prevButton = AddArrow(panel, "Previous", -1, carousel);
  carousel.nextButton = AddArrow(panel, "Next", 1, carousel);
  Object& counter = AddPanel(panel, "Counter", At(kBottom, {0, kButtonRow}, {260, 120}), kShade, 60).Host();
  carousel.counterText = AddLabel(counter, "Position", Stretched(), {}, 76);
  AddIconButton(panel, "CloseBasesButton", kTopLeftButton, "back")
      .onClick.Add(ui, &game::UIController::OpenMainMenuPanel);
  AddFadeIn(panel);
}

}  // namespace content
