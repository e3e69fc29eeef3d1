/*
 * Exercises the menu widgets: weapon selection, settings bar, level pills, thief icons, hover
 * feedback, pointer detection, the weapon showcase and the prototype gun. Each test builds just
 * the objects its widget needs, raises clicks, key presses or game events, and steps time to
 * points before, during and after an animation. Many of them act again while an animation is
 * running, since the final state must follow the last action. Sounds and vibrations are checked
 * through the recording speaker and device.
 */
#include "engine/animation/animator.h"
#include "engine/device/input.h"
#include "engine/physics/collider.h"
#include "game/gameplay/characters/characters.h"
#include "game/gameplay/tools/gun_controller.h"
#include "game/gameplay/tools/weapon_identifier.h"
#include "game/gameplay/tools/weapon_script_main_menu.h"
#include "game/ui/custom_button_behaviour.h"
#include "game/ui/main_menu_proression.h"
#include "game/ui/screen_fixture.h"
#include "game/ui/setting_bar.h"
#include "game/ui/ui_input_helper.h"
#include "game/ui/ui_panel_spawner.h"
#include "game/ui/weapon_selection_panel.h"

namespace game {
namespace {

class Menus : public WithScreens {
 protected:
  // One image serves as the button's face and as the selection status, and the price label's
  // object doubles as the price panel. Panel, button and model all hang on the same item, so a
  // test can reach everything through it.
  static UIWeaponItem& AddWeapon(WeaponSelectionPanel& panel, int index, int price) {
    Image& face = AddIcon(panel.Host());
    auto& item = face.Host().Add<UIWeaponItem>();
    item.WeaponIndex = index;
    item.price = price;
    item.WeaponSelectionPanel = panel;
    item.button = MakeButton(face);
    item.SelectionStatusImage = face;
    item.PricePanel = AddText(face.Host()).Host();
    item.WeaponModel = face.Host().AddChild("Model");
    // A scale other than one shows whether a reveal returns the model to its own size or merely to
    // one.
    item.WeaponModel->SetLocalScale(kOne * 2.f);
    return item;
  }
};

TEST_F(Menus, ALockedWeaponIsOnlyPreviewedAndOnePickedAgainDuringItsRevealShows) {
  Ref<UIWeaponItem> free, locked;
  Ref<Object> adButton;
  Build([&](Object& root) {
    auto& panel = root.Add<WeaponSelectionPanel>();
    panel.AdUnlockButton = adButton = root.AddChild("Ad");
    free = AddWeapon(panel, 0, 0);
    locked = AddWeapon(panel, 3, 500);
  });
  Run(0.2s);
  // Previewing must leave the saved choice at weapon 0, though the locked model and the ad button
  // come up.
  locked->button->onClick.Raise();
  EXPECT_TRUE(adButton->IsActive());
  EXPECT_EQ(PlayerPrefsController::GetSelectedWeapon(), 0);
  EXPECT_EQ(locked->PricePanel->Get<Label>()->text, "500");
  EXPECT_FALSE(free->PricePanel->IsActive());

  // No time has passed since the locked weapon was pressed, so its reveal has barely begun when
  // the free one is picked again. The free model must still end visible and at full size.
  free->button->onClick.Raise();
  Run(1s);
  EXPECT_TRUE(free->WeaponModel->IsActive());
  EXPECT_EQ(free->WeaponModel->LocalScale(), kOne * 2.f);
  EXPECT_FALSE(locked->WeaponModel->IsActive() || adButton->IsActive());
}

TEST_F(Menus, TheSettingsBarEndsAsItsLastToggleLeftItAndOnlySwitchingOnBuzzes) {
  auto& settings = Scenes::Root().AddChild("Settings").Add<SettingBar>();
  const Ref<Object> bar = settings.settingsBar = settings.Host().AddChild("Bar");
  settings.vibrationButton = MakeButton(AddIcon(*bar));
  Step();
  // Toggles come 0.05 s apart, quicker than the bar can finish moving. An odd number flips the
  // state and an even one restores it, whatever the animation was doing.
  for (const int quickToggles : {3, 2, 1, 2}) {
    const bool wasOpen = bar->IsActive();
    for (int i = 0; i < quickToggles; ++i, Run(0.05s)) settings.ToggleBar();
    Run(1s);
    const bool open = wasOpen != (quickToggles % 2 == 1);
    EXPECT_EQ(bar->IsActive(), open);
    EXPECT_EQ(bar->Get<CanvasGroup>()->alpha, open ? 1 : 0);
  }
  EXPECT_EQ(std::ranges::count(speaker.started, "ButtonClickpop"), 3 + 2 + 1 + 2) << "a toggle went unheard";
  // The first press switches vibration off and must not buzz; the second switches it on. The
  // device's count is a running total, hence 0 and then 1.
  for (const int vibrations : {0, 1}) {
    settings.vibrationButton->onClick.Raise();
    EXPECT_EQ(device.vibrations, vibrations);
  }
}

TEST_F(Menus, TheSwitchesClickAfterTheChangeSoOnlyMutingTheSoundIsSilent) {
  auto& settings = Scenes::Root().AddChild("Settings").Add<SettingBar>();
  settings.musicButton = MakeButton(AddIcon(settings.Host()));
  settings.soundButton = MakeButton(AddIcon(settings.Host()));
  Step();
  // Whole names are compared, so the bar's own ButtonClickpop is not counted.
  const auto clicks = [&] { return std::ranges::count(speaker.started, "ButtonClick"); };
  // The click is played under the new setting: muting the sound silences its own click, unmuting
  // lets it be heard, and the music switch clicks both ways.
  for (const auto& [button, clicked] : {std::pair{settings.musicButton, 1},
                                        {settings.soundButton, 0},
                                        {settings.soundButton, 1},
                                        {settings.musicButton, 1}}) {
    const auto before = clicks();
    button->onClick.Raise();
    EXPECT_EQ(clicks() - before, clicked) << button->Host().name;
  }
  EXPECT_FALSE(Audio().IsMusicMuted() || Audio().IsSfxMuted());
}

TEST_F(Menus, PillsShowTheRowOfTheNextLevelAndNoneBeyondTheLast) {
  // Builds a new progress display for the level and returns the sprites of its visible pills as
  // text: g for a level done, Y for the current one, - for one to come.
  const auto visiblePills = [&](int level) {
    PlayerPrefsController::SetCurrentLevel(level);
    auto& pills = Scenes::Root().AddChild("Pills").Add<MainMenuProression>();
    pills.greenSprite = {"g"};
    pills.yellowSprite = {"Y"};
    pills.graySprite = {"-"};
    // Rows of two and three pills cover levels 0 to 4. Level 1 is the second pill of the first
    // row, and level 2 opens the second row.
    for (const int count : {2, 3}) {
      LevelSet& set = pills.sets.emplace_back(LevelSet{pills.Host().AddChild("Row"), {}});
      for (int i = 0; i < count; ++i) set.pills.push_back(AddIcon(*set.panel));
    }
    Step();
    std::string row;
    for (const auto pill : pills.Host().GetAllInChildren<Image>())
      row += pill->Host().IsActive() ? pill->sprite.name : "";
    return row;
  };
  EXPECT_EQ(visiblePills(1), "gY");
  EXPECT_EQ(visiblePills(2), "Y--");
  EXPECT_EQ(visiblePills(3), "gY-");
  // Levels count from 0, so level 5 is the first without a pill even though there are five.
  EXPECT_EQ(visiblePills(5), "");
  EXPECT_EQ(log.Count("Current level 5 exceeds total pills 5"), 1);

  // Before a bonus level the rows are left as the scene has them, uncoloured.
  Levels().levels.assign(5, Levels().levels.front());
  Levels().levels[3].bonusLevel = true;
  EXPECT_EQ(visiblePills(3), "");
  // Level 4 is the third pill of the second row, and the bonus level before it shows as done like
  // any other.
  EXPECT_EQ(visiblePills(4), "ggY");
}

TEST_F(Menus, QuickCatchesFlipDifferentIconsAndExtraOnesNothing) {
  Object& row = Build([&](Object& root) {
    auto& icons = root.Add<UIPanelSpawner>();
    icons.levelController = Levels();
    icons.defaultIconSource = Blank("o");
    icons.swappedIconSource = Blank("v");
    icons.container = root;
    // Must be cleared out when the icons are made, otherwise its name would turn up in the row
    // below.
    root.AddChild("placeholder");
  });
  // The level has three thieves. Two catches one step apart have to flip two different icons, the
  // second while the first is still turning; of the next two, one flips the last icon and the
  // other finds none left.
  for (const char* expected : {"vvo", "vvv"}) {
    Run(1s);
    for (int i = 0; i < 2; ++i, Step()) Characters::OnThiefKilledEvent.Raise({});
    Run(1s);
    std::string names;
    for (const auto& icon : row.Children()) names += icon->name;
    EXPECT_EQ(names, expected);
  }
}

TEST_F(Menus, EveryHoverAnimationChangesTheButtonAndLeavesItAsItWas) {
  using enum CustomButtonBehaviour::ButtonAnimationType;
  for (const auto type : {SquashAndStretch, Pulse, Wobble, ColorTint, Shake, IconWiggle}) {
    Image& face = AddIcon(Scenes::Root());
    auto& feedback = face.Host().Add<CustomButtonBehaviour>();
    feedback.animationType = type;
    feedback.iconTransform = face.Host().AddChild("Icon");
    // Tests colour and icon transform together, so that the same check suits tints and movements.
    // The matrix must equal the identity exactly, so a small leftover offset or turn would fail.
    const auto isAtRest = [&] { return face.color == kWhite && feedback.iconTransform->Matrix() == Mat4(1); };
    feedback.OnPointerEnter();
    Run(0.05s);
    EXPECT_FALSE(isAtRest()) << static_cast<int>(type);
    Run(0.45s);
    feedback.OnPointerExit();
    Run(0.3s);
    EXPECT_TRUE(isAtRest()) << static_cast<int>(type);
  }
}

TEST_F(Menus, ASecondFingerOnANewScenesButtonCountsThoughAnOldCanvasWasKept) {
  Scenes::KeepAcrossLoads(AddCanvas(Scenes::Root(), "Kept").Host());
  // The first finger stays off the button and only the second is on it, so looking at the first
  // touch alone would answer no.
  InputFeed::Press(0, {10, 10});
  InputFeed::Press(1, {540, 960});
  // Each load removes the button but not the kept canvas, which from then on is older than the new
  // one. The second round shows that the new canvas is still found.
  for (int load = 0; load < 2; ++load) {
    MakeButton(
        AddPanel(AddCanvas(Scenes::Root(), "Hud").Host(), "Button", At(kMiddle, {}, {200, 200}), kWhite));
    Step();
    EXPECT_TRUE(UIInputHelper::IsPointerOverUI());
    Scenes::Load(0);
    Step();
  }
  // Both fingers are still down, but after the last load only the bare kept canvas is left, and
  // that does not count as UI.
  EXPECT_FALSE(UIInputHelper::IsPointerOverUI());
}

TEST_F(Menus, TheShowcaseFiresOnItsOwnAtTheMovingDummyAndStartsOverWhenShownAgain) {
  Ref<Object> weapon, dummy;
  Build([&](Object& root) {
    dummy = root.AddChild("Dummy", {0, 0, 5});
    // The box sits one unit above the dummy's origin; the beam is expected to aim at this centre,
    // not at the feet.
    dummy->Add<Collider>(Collider::Box{kOne}, Vec3(0, 1, 0));
    dummy->Add<Animator>("dummy");
    dummy->Add<PlayerHitController>();
    weapon = root.AddChild("Weapon");
    weapon->Add<WeaponIdentifier>().weaponType = WeaponType::Fire;
    auto& demo = weapon->Add<WeaponScriptMainMenu>();
    demo.FirePoint = weapon->AddChild("Muzzle");
    demo.BeamSources = {Blank("Beam")};
    demo.shootTarget = demo.AnimatorParent = dummy;
  });
  const auto beam = [&] { return weapon->Find("Beam"); };
  const auto shots = [&] { return std::ranges::count(speaker.started, "FireWeapon"); };
  const auto falls = [&] { return dummy->Get<Animator>()->GetBool("Fall"); };

  // The first shot falls about one second after showing, between 0.95 and 1.05 s.
  Run(0.95s);
  EXPECT_FALSE(beam());
  Run(0.1s);
  ASSERT_TRUE(beam());
  EXPECT_EQ(shots(), 1);
  EXPECT_TRUE(falls());
  dummy->SetPosition({3, 0, 4});
  Step();
  // The muzzle is at the origin, so the direction to the box centre at (3, 1, 4) is that vector
  // normalised.
  EXPECT_LT(Distance(beam()->Forward(), Normalized(Vec3(3, 1, 4))), 0.01f) << "the beam lost the dummy";
  Run(0.5s);
  EXPECT_FALSE(falls());
  // The next shot comes a pause after the beam has died away.
  Run(5.2s);
  EXPECT_EQ(shots(), 1);
  EXPECT_FALSE(beam());
  Run(0.35s);
  EXPECT_EQ(shots(), 2);

  // Hiding must take the beam with it and forget the running pause: after the next showing the
  // full second is waited again, and then the third shot comes.
  weapon->SetActive(false);
  Step();
  EXPECT_FALSE(beam());
  weapon->SetActive(true);
  Run(0.95s);
  EXPECT_EQ(shots(), 2);
  Run(0.1s);
  EXPECT_EQ(shots(), 3);
}

TEST_F(Menus, ThePrototypeGunRaisesTheNextModelAtEachPressOfSpace) {
  std::vector<Ref<Object>> models;
  Ref<GunController> gun;
  Build([&](Object& root) {
    gun = root.Add<GunController>();
    for (int i = 0; i < 3; ++i) models.push_back(root.AddChild(fmt::format("Model {}", i)));
    models[1]->SetActive(false);
    models[2]->SetActive(false);
    gun->weapons = models;
  });
  // Space steps through the models in list order and wraps from the last to the first. 0.6 s is
  // enough for the change to finish.
  for (const int shown : {1, 2, 0}) {
    InputFeed::PressKey(Key::Space);
    Run(0.6s);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(models[i]->IsActive(), i == shown) << shown;
    EXPECT_EQ(models[shown]->LocalPosition(), Vec3(0, 0, 1));
  }
  // Two calls in a row must give different results, so each call moves the selection on. The check
  // holds whichever argument is evaluated first.
  EXPECT_NE(gun->SetSelectedWeapon(), gun->SetSelectedWeapon());
}

}  // namespace
}  // namespace game
