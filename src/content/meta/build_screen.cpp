/*
 * Puts together the screen on which the player holds a button to turn cash into buildings.
 * MetaBasesManager knows the bases and announces a change of the active one, which the heading and
 * the cheer listen to. MetaBuilder gets handles to the buttons, the balance and the stream of
 * notes, and takes the presses and the arrivals of notes. The manager must have its bases, and the
 * builder its manager, before the parts of the panel are added.
 */
#include <fmt/format.h>

#include "content/meta/base_progress.h"
#include "content/meta/parts.h"
#include "content/meta/scenery.h"
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "engine/ui/ui_particles.h"
#include "game/core/level_controller.h"
#include "game/core/player_prefs_controller.h"
#include "game/meta/meta_base_manager.h"
#include "game/meta/meta_bases_manager.h"
#include "game/meta/meta_builder.h"
#include "game/ui/cash_displays.h"

namespace content {
namespace {

using game::LevelController;
using game::MetaBasesManager;
using game::MetaBuilder;

// The ribbon has no caption until the manager first announces a base; from then on it follows each
// change.
void AddHeading(Object& panel, Ref<MetaBasesManager> manager) {
  Object& ribbon = AddRibbon(panel, "Title", At(kTop, {0, -150}, {720, 150}), {}, kNeutral);
  PopInWhenShown(ribbon, 0.2f);
  manager->OnActiveMetaBaseChanged.Add(manager, [manager, name = ribbon.Find("Caption")->Get<Label>()] {
    name->text = manager->currentActiveMetaBase->Host().name;
  });
  AddBaseProgress(panel, At(kTop, {0, -300}, {660, 56}),
                  static_cast<int>(manager->allMetaBases.front()->metaBuilding.size()),
                  [manager] { return manager->currentActiveMetaBase; });
}

/// Shown from the moment a base is finished until the next one has come.
void AddCheer(Object& panel, Object& bases, Ref<MetaBasesManager> manager) {
  const Ref<Label> cheer =
      AddLabel(panel, "Cheer", At(kBottom, {0, kBannerHeight + 500}, {980, 150}), {}, 120, kReward);
  cheer->Host().SetActive(false);
  PopInWhenShown(cheer->Host());
  // Made now, but played when the label shows. It hangs on the parent of the bases, so that it
  // bursts in the world and not on the canvas.
  WhenShown(cheer->Host(), [confetti = Ref(&AddConfetti(*bases.Parent(), {0, 1, -2}, 3))] {
    confetti->Play();
    PlaySound(game::SoundEffect::LevelCompleteSfx);
  });
  manager->OnActiveMetaBaseChanged.Add(manager, [manager, cheer] {
    // The text is in place before the label can show. An announcement with an unfinished base
    // hides it again.
    cheer->text = manager->IsMetaBasesCompleted() ? "ALL BASES BUILT!" : "BASE COMPLETE!";
    cheer->Host().SetActive(manager->currentActiveMetaBase->IsMetaBaseCompleted());
  });
}

/// The balance over a bar that drains with it, from which the notes fly.
void AddWallet(Object& panel, MetaBuilder& builder) {
  Object& wallet = AddRect(panel, "Wallet", At(kBottom, {20, kBannerHeight + 350}, {420, 96}));
  // The filling image is handed to the CashBar, which drains it.
  wallet.Add<game::CashBar>().fillBar = AddProgressBar(wallet, "CashBar", Stretched());
  builder.coinstxt = AddLabel(wallet, "Balance", Stretched({70, 0}, {16, 0}), {}, 66);
  AddImage(wallet, "Icon", At(kMiddleLeft, {10, 0}, {150, 120}), "cash");

  // Shares the anchor and offset of the icon, so that the notes seem to come out of it. It has no
  // size of its own.
  auto& stream = AddRect(wallet, "CoinStream", At(kMiddleLeft, {10, 0}, {})).Add<UiParticles>();
  stream.sprite = {"cash"};
  stream.perSecond = 9;
  stream.flightTime = 0.45f;
  stream.particleSize = 110;
  // Each note that arrives calls the builder, which ties the building to the notes in flight.
  stream.onArrival.Add(builder, &MetaBuilder::OnParticleUpdate);
  builder.progressParticleEffect = stream;

  // The builder writes the balance only once the helicopter has left.
  game::CashManager::OnCashChanged.Add(
      builder, [label = builder.coinstxt](int cash) { label->text = fmt::format("x{}", cash); });
}

/// What the builder shows and hides in place of a button, so that the button can pop in.
Object& AddHolder(Object& parent, std::string name, const Place& place) {
  Object& holder = AddRect(parent, std::move(name), place);
  holder.SetActive(false);
  PopInWhenShown(holder);
  return holder;
}

void AddBuildButton(Object& buttons, MetaBuilder& builder) {
  builder.buildBtn = AddHolder(buttons, "Build", kMainButton);
  // Stands between the holder and the button, so that the breathing and the popping in each have
  // an object of their own to act on.
  Object& pulse = AddRect(*builder.buildBtn, "Pulse");
  Breathe(pulse);
  Button& button = AddTextButton(pulse, "BuildButton", At(kMiddle, {}, {720, 190}), "HOLD TO BUILD");
  // Building goes by holding, so the builder needs both the press and the release; a click would
  // come too late.
  button.onPress.Add(builder, &MetaBuilder::OnBuildBtnDown);
  button.onRelease.Add(builder, &MetaBuilder::OnBuildBtnUp);
}

/// Leaving takes a while, in which no button may be pressed again or come back.
void LeaveOnClick(Button& button, Ref<Object> buttons, Ref<LevelController> levels) {
  button.onClick.Add(levels, [=] {
    // Switches off the parent of all the buttons, not just the one clicked. Should the builder
    // still switch on a holder, it stays hidden beneath this.
    buttons->SetActive(false);
    levels->CloseMetaLevel();
  });
}

// The builder decides when the holder shows; the click itself goes straight to the level
// controller.
void AddContinueButton(Object& buttons, MetaBuilder& builder, LevelController& levels) {
  builder.continueBtn = AddHolder(buttons, "Continue", kMainButton);
  LeaveOnClick(
      AddTextButton(*builder.continueBtn, "MetaContinueButton", At(kMiddle, {}, kWideButton), "CONTINUE"),
      buttons, levels);
}

void AddHelicopterOffer(Object& buttons, MetaBuilder& builder, LevelController& levels) {
  const Ref<Object> offer = AddRect(buttons, "Offer");
  // A quick taker has the cash before the refusal is due to show.
  KeepUpToDate(buttons, [offer, least = builder.coinsPerParticle] {
    offer->SetActive(game::CashManager::Cash() < least);
  });

  // Both lie clear of the build button's middle, where a finger may still be tapping.
  const Vec2 takeSize{520, 190};
  builder.RewardedBtn = AddHolder(*offer, "Take", At(kBottom, {190, kBannerHeight + 170}, takeSize));
  AddAdButton(*builder.RewardedBtn, "HelicopterButton", At(kMiddle, {}, takeSize),
              fmt::format("+{}", MetaBuilder::kHelicopterCash))
      .onClick.Add(builder, &MetaBuilder::OnRewardedHeli);

  // Centred at -275 and 350 wide, it ends at -100, while the other button begins at -70. A change
  // to either size or place has to keep that gap.
  const Vec2 refuseSize{350, 150};
  builder.NothanksButton = AddHolder(*offer, "Refuse", At(kBottom, {-275, kBannerHeight + 170}, refuseSize));
  Button& refuse = AddTextButton(*builder.NothanksButton, "NoThanksButton", At(kMiddle, {}, refuseSize),
                                 "No thanks", kOff);
  // One of two handlers for this click: the manager hears that the offer was refused, and the
  // other hides the buttons and leaves.
  refuse.onClick.Add(builder.metaBasesManager, &MetaBasesManager::HelicopterNotRewarded);
  LeaveOnClick(refuse, buttons, levels);
}

}  // namespace

void BuildBuildScreen(Object& screen, Object& bases, LevelController& levels) {
  // Brings the helicopter, which is placed relative to the screen, to where the bases are.
  screen.SetPosition(bases.Position());
  auto& manager = screen.Add<MetaBasesManager>();
  // Collects the managers once, so the bases have to be built by now.
  manager.allMetaBases = bases.GetAllInChildren<game::MetaBaseManager>();
  AddHelicopter(screen, manager);

  Object& canvas = AddCanvas(screen, "Canvas", kScreensSortOrder).Host();
  // Undoes the move of the screen above, which the canvas as its child would otherwise share.
  canvas.SetPosition(kZero);
  Object& panel = AddScreen(canvas, "BuildPanel", kClear);
  panel.SetActive(true);
  auto& builder = panel.Add<MetaBuilder>();
  // Has to be set before the offer is added, as the refusal is bound to this manager.
  builder.metaBasesManager = manager;
  builder.firstTimeBuildDelay = 1.2f;

  AddHeading(panel, manager);
  AddCheer(panel, bases, manager);
  Object& buttons = AddRect(panel, "Buttons");
  AddBuildButton(buttons, builder);
  AddContinueButton(buttons, builder, levels);
  AddHelicopterOffer(buttons, builder, levels);
  AddWallet(panel, builder);
  AddFadeIn(panel);
}

}  // namespace content
