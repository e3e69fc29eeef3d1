#include "game/core/level_complete.h"

#include "content/people/people.h"
#include "content/screens/panels.h"
#include "content/screens/showcase.h"
#include "content/tools/tool_models.h"
#include "engine/graphics/particle_system.h"
#include "game/core/level_controller.h"
#include "game/ui/collecting_coin.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

using game::LevelComplete;

// Heights above the middle of the screen.
constexpr float kTitleY = 650;
constexpr float kPictureY = 250;
constexpr float kRewardY = -215;
constexpr float kGaugeY = -370;
constexpr float kButtonY = -650;

constexpr Color kSilhouette = Color::Hex(0x0A0D26);
const Place kTitle = At(kMiddle, {0, kTitleY}, {780, 200});

Object& SwitchedOff(Object& object) {
  object.SetActive(false);
  return object;
}

/// Item 0 is the weapon after the free one.
const CatalogueItem& WeaponOfItem(const Catalogue& catalogue, int item) {
  return catalogue.weapons.at(item + 1);
}

void AddProgressPicture(const Screens& screens, LevelComplete& complete) {
  for (const LevelProgress& level : screens.scene.campaign->progress) {
    const Sprite picture{WeaponOfItem(screens.catalogue, level.item).sprite};
    complete.progression.progressionData.push_back({picture, picture, level.item, level.from, level.to});
  }
  Object& holder = AddRect(complete.Host(), "Progress", At(kMiddle, {0, kPictureY}, {690, 460}));
  PopInWhenShown(holder, 0.15f);
  complete.progressionImage = AddImage(holder, "Silhouette", Stretched(), {}, kSilhouette);
  complete.progressionfillImage = AddImage(holder, "Picture", Stretched(), {});
  complete.progressionfillImage->fill = Image::Fill::Vertical;

  Label& percent = AddLabel(holder, "Percent", At(kBottom, {30, -10}, {240, 130}), {}, 124, kReward);
  percent.align = Label::Align::Right;
  AddLabel(percent.Host(), "Sign", At(kMiddleRight, {56, -8}, {100, 130}), "%", 100, kReward);
  AddLabel(percent.Host(), "Caption", At(kMiddle, {70, -90}, {500, 60}), "NEXT WEAPON", 46);
  complete.progressionText = percent;
}

ParticleStyle Confetti() {
  return {.shape = ParticleShape::Square,
          .colors = {kReward, kDanger, kGo, kNeutral, kScan, kWhite},
          .burst = 60,
          .rate = 30,
          .lifetime = 3.5f,
          .spread = {2, 0.3f, 0.8f},
          .speed = 2,
          .gravity = 3,
          .drag = 1.6f,
          .startSize = 0.12f,
          .endSize = 0.09f,
          .spin = 400};
}

void AddReveal(const Screens& screens, LevelComplete& complete) {
  const Showcase showcase = AddShowcase(complete.Host(), kPictureY, 1900, 5.6f);
  Object& character = SwitchedOff(showcase.stage.AddChild("MenuCharacter", {-0.92f, -0.8f, 0.4f}));
  AddPodium(character, kZero, 0.6f);
  BuildDetective(character, "cheer").root->SetLocalEuler({0, 160, 0});
  complete.MenuCharacter = character;

  Object& turntable = showcase.stage.AddChild("Turntable", {0.6f, 0.1f, -0.6f});
  Sway(turntable, 20);
  for (int index = 1; index < kWeaponCount; ++index) {
    Object& item = SwitchedOff(turntable.AddChild("Item"));
    item.SetLocalScale(kOne * 2.4f);
    item.SetLocalEuler({-12, 90, 0});
    AddWeaponModel(item, index).root->SetLocalPosition({0, 0, -0.18f});
    complete.selecteditem.push_back(item);
  }

  complete.Confetti = SwitchedOff(showcase.stage.AddChild("Confetti", {0, 2.2f, 0}));
  complete.Confetti->Add<ParticleSystem>(Confetti()).playOnEnable = true;

  Object& unlocked = SwitchedOff(AddRect(complete.Host(), "WeaponUnlockedPanel"));
  PopInWhenShown(AddRibbon(unlocked, "Title", kTitle, "NEW WEAPON!", kGo));
  const Ref<Label> name = AddLabel(unlocked, "Name", At(kMiddle, {0, -190}, {900, 120}), {}, 96, kReward);
  WhenShown(unlocked, [name, level = complete.levelController, campaign = screens.scene.campaign,
                       catalogue = screens.catalogue] {
    name->text = WeaponOfItem(catalogue, campaign->progress.at(level->CurrentLevelIndex()).item).name;
  });
  complete.WeaponUnlockedPanel = unlocked;
}

/// What gives way to the reveal: the praise, the level's pay and the gauge.
void AddPraise(const Screens& screens, LevelComplete& complete) {
  Object& praise = AddRect(complete.Host(), "ExcellentPanel");
  complete.ExcellentPanel = praise;
  PopInWhenShown(AddRibbon(praise, "Title", kTitle, "EXCELLENT!"));

  Object& pay = AddRect(praise, "Pay", At(kMiddle, {}, {}));
  AddImage(pay, "Icon", At(kMiddle, {-150, kRewardY}, {150, 118}), "cash");
  AddLabel(pay, "Plus", At(kMiddle, {-36, kRewardY}, {80, 120}), "+", 108);
  const Ref<Label> reward = AddLabel(pay, "Reward", At(kMiddle, {170, kRewardY}, {340, 120}), {}, 108);
  reward->align = Label::Align::Left;
  screens.ui.LevelRewardText = reward;
  AddGauge(screens.scene, pay, At(kMiddle, {0, kGaugeY}, {}));
  WhenShown(praise, [reward, pay = Ref(&pay), level = complete.levelController] {
    const int cash = level->LevelInPlay().totalLevelCash;
    reward->text = std::to_string(cash);
    pay->SetActive(cash > 0);
  });
}

/// A holder, switched off, that pops in with the button that is put on it.
Object& AddWayOn(Object& buttons, std::string name, float y) {
  Object& holder = SwitchedOff(AddRect(buttons, std::move(name), At(kMiddle, {0, y}, {})));
  PopInWhenShown(holder);
  return holder;
}

void AddWaysOn(game::UIController& ui, LevelComplete& complete) {
  Object& buttons = AddRect(complete.Host(), "Buttons");
  ui.continueButtonLC = buttons;

  complete.nextLevelButton = AddWayOn(buttons, "Next", kButtonY);
  AddTextButton(*complete.nextLevelButton, "ContinueButton", At(kMiddle, {}, kWideButton), "CONTINUE")
      .onClick.Add(complete, &LevelComplete::Continue);

  complete.watchAdButton = AddWayOn(buttons, "WatchAd", kButtonY + 220);
  Button& watchAd =
      AddAdButton(*complete.watchAdButton, "WatchAdButton", At(kMiddle, {}, kWideButton), "GET IT!");
  watchAd.onClick.Add(complete, &LevelComplete::WatchAd);
  ui.multiplierContinueButtonLC = watchAd.Host();

  complete.noThanksButton = AddWayOn(buttons, "NoThanks", kButtonY);
  AddTextButton(*complete.noThanksButton, "NoThanksButton", At(kMiddle, {}, {440, 144}), "No thanks", kOff)
      .onClick.Add(complete, &LevelComplete::Continue);
}

void AddCoinFlight(game::UIController& ui, Object& panel) {
  ui.LevelCompleteCash = AddCashBadge(panel, "Balance");
  auto& coins = panel.Add<game::CollectingCoin>();
  coins.uIController = ui;
  coins.coinParent = AddRect(panel, "Coins");
  coins.spawnLocation = AddRect(*coins.coinParent, "Spawn", At(kMiddle, {0, kRewardY}, {}));
  coins.endPosition = ui.LevelCompleteCash->Host().Parent()->Find("Icon");
  coins.coinSource = {"Coin", [](Object& coin) {
                        coin.Add<Rect>().size = {132, 104};
                        coin.Add<Image>().sprite = {"cash"};
                      }};
  ui.coinColllection = coins;
}

}  // namespace

void BuildLevelComplete(const Screens& screens) {
  Object& panel = AddScreen(screens.canvas, "LevelCompletePanel", kDim.WithAlpha(0.88f));
  screens.ui.CompletePanel = panel;
  auto& complete = panel.Add<LevelComplete>();
  complete.levelController = screens.scene.levelController;
  complete.uicontroller = screens.ui;

  AddRays(panel, At(kMiddle, {0, kPictureY}, {2200, 2200}));
  AddImage(panel, "Glow", At(kMiddle, {0, kPictureY}, {1000, 1000}), "glow", kNeutral.WithAlpha(0.7f));
  AddProgressPicture(screens, complete);
  AddReveal(screens, complete);
  AddPraise(screens, complete);
  AddWaysOn(screens.ui, complete);
  AddCoinFlight(screens.ui, panel);
  complete.RateusPanel = AddRateUs(panel, complete);
}

}  // namespace content
