/*
 * Opens the weapon and scanner panels from the menu by touch and checks that what is picked there
 * is what the player holds in the level. A usual run opens a panel, previews a locked item,
 * unlocks it for an ad, then goes back through the menu into play. One index ties an item
 * together: it names the tile's button, the saved choice, the catalogue entry and the place in
 * EquipableManager's lists. Item 0 is free and is the choice the tests start from, unless they
 * save another before the panel opens.
 */
#include "game/ui/loadout.h"
#include "content/screens/catalogue.h"
#include "engine/animation/animator.h"
#include "flow_test.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/monetization/ads/ads_manager.h"
#include "support/fake_audio.h"

namespace {

using game::EquipableManager;
using game::PlayerPrefsController;

/// The tile of the item saved under that index, on the loadout panel that is open.
Ref<game::LoadoutItem> Tile(int index) {
  // Gives null when no such tile is on show. Both panels name their tiles alike, so the open one
  // decides which item this is.
  const Ref<Object> tile = Shown(fmt::format("Item{}Button", index));
  return tile ? tile->Get<game::LoadoutItem>() : nullptr;
}

/// The names of the screen's parts that are shown at other than full size.
std::vector<std::string> ShrunkPartsOf(std::string_view screen) {
  std::vector<std::string> shrunk;
  for (const auto& part : Shown(screen)->Children()) {
    // Hidden parts are passed over, and just the direct children are looked at. The small
    // tolerance forgives rounding at the end of an animation.
    if (part->IsActiveSelf() && Distance(part->LocalScale(), kOne) > 0.001f) shrunk.push_back(part->name);
  }
  return shrunk;
}

// Opens one loadout, takes a locked item through preview and unlocking, and leads back into the
// level. The helpers build on each other's screens: PreviewAndUnlock needs the item's panel open,
// and PlayAfterClosing needs its back button.
class LoadoutFlow : public FlowTest {
 protected:
  /// A player past the first level, on the menu, with that loadout open.
  void OpenLoadout(std::string_view button) {
    SeedLevel(2);
    Restart();
    Tap(button);
    Run(1s);
  }

  /// Taps a locked item and checks that it is only previewed, then unlocks it for an ad.
  void PreviewAndUnlock(int index, int (*selected)(), std::string_view kind) {
    // The function passed as selected reads the saved choice for this kind of item. It must give 0
    // on entry, since that is how an unchanged choice is recognised after the preview.
    const Ref<Object> model = Tile(index)->Model();
    // Taken before the tap, because the reveal animates the scale and has to end at this very
    // size.
    const Vec3 restScale = model->LocalScale();
    Tap(fmt::format("Item{}Button", index));
    Run(1.2s);
    EXPECT_TRUE(model->IsActive());
    EXPECT_LT(Distance(model->LocalScale(), restScale), 0.01f) << "the reveal did not end at full size";
    EXPECT_TRUE(Showing(fmt::format("Item{}Button/Price", index)));
    EXPECT_EQ(selected(), 0) << "a locked item was chosen";

    const int cash = Cash();
    Tap("UnlockButton");
    WatchAd();
    // The placement names the kind and the index, so weapon 2 is reported as "weapon_2".
    EXPECT_EQ(*game::AdsManager::ad_placement_name, fmt::format("{}_{}", kind, index));
    EXPECT_EQ(selected(), index);
    // The ad stands in for the price, so the balance must not move.
    EXPECT_EQ(Cash(), cash) << "the price was charged";
    EXPECT_FALSE(Showing("UnlockButton"));
    EXPECT_FALSE(Showing(fmt::format("Item{}Button/Price", index)));
    EXPECT_TRUE(model->IsActive());
  }

  void PlayAfterClosing() {
    Tap("BackButton");
    Await("the menu", [] { return CanTap("PlayButton"); });
    // The menu gets a moment to settle before the level is started from it.
    Run(0.6s);
    Play();
  }

  const content::Catalogue catalogue = content::ReadCatalogue();
};

TEST_F(LoadoutFlow, ALockedWeaponIsPreviewedThenUnlockedForAnAdAndFiredInTheNextLevel) {
  constexpr int kLocked = 2;
  // The test needs an item that starts out locked, which here means one with a price. A catalogue
  // that made it free would stop the test at this line.
  ASSERT_GT(catalogue.weapons[kLocked].price, 0);
  OpenLoadout("WeaponsButton");
  PreviewAndUnlock(kLocked, PlayerPrefsController::GetSelectedWeapon, "weapon");
  EXPECT_EQ(TextOf("WeaponSelectPanel/ItemName"), catalogue.weapons[kLocked].name);

  PlayAfterClosing();
  TakeWeapon();
  // Paths are compared so that a failure names the two tools.
  EXPECT_EQ(EquipableManager::Instance->SelectedWeapon()->Path(),
            EquipableManager::Instance->availableWeapons[kLocked]->Path());
  EXPECT_TRUE(EquipableManager::Instance->availableWeapons[kLocked]->IsActive());
  const std::size_t atLarge = ThievesAtLarge().size();
  Shoot(AnyThief());
  Run(0.5s);
  // One thief fewer shows that the new weapon really fires and is not just displayed.
  EXPECT_EQ(ThievesAtLarge().size(), atLarge - 1);
}

TEST_F(LoadoutFlow, EveryWeaponOnShowFiresItsBeamAtTheDummyWhichFalls) {
  OpenLoadout("WeaponsButton");
  const Ref<Animator> dummy = Shown("Dummy")->Get<Animator>();
  for (int index = 0; index < std::ssize(catalogue.weapons); ++index) {
    // No ad is watched here, as a preview is enough to make a weapon fire at the dummy.
    Tap(fmt::format("Item{}Button", index));
    const std::string beam = fmt::format("Weapon{}/Beam", index);
    // The beam and the fall must hold at the same moment. The beam's name carries the index, so
    // another weapon's beam does not count.
    Await(
        beam, [&] { return Showing(beam) && dummy->GetBool("Fall"); }, 5s);
  }
}

TEST_F(LoadoutFlow, AnUnlockedScannerIsTheOneInHandAndItScans) {
  constexpr int kLocked = 1;
  ASSERT_GT(catalogue.scanners[kLocked].price, 0);
  OpenLoadout("ScannersButton");
  PreviewAndUnlock(kLocked, PlayerPrefsController::GetSelectedScanner, "scanner");

  PlayAfterClosing();
  TakeScanner();
  EXPECT_EQ(EquipableManager::Instance->SelectedScanner()->Path(),
            EquipableManager::Instance->availableScanners[kLocked]->Path());
  // Carrying the scanner is not enough; a thief is scanned with it as well.
  Scan(AnyThief());
}

TEST_F(LoadoutFlow, AToolChosenWhileTheHandsAreUpBehindTheMenuIsTheOneInHand) {
  constexpr int kWeapon = 4;
  constexpr int kScanner = 3;
  StartLevel(2);
  TakeWeapon();
  const auto quitToMenuFor = [this](std::string_view loadout) {
    // The level waits behind the menu, hands and all.
    Tap("PauseButton");
    Tap("QuitToMenuButton");
    Tap(loadout);
    Run(1s);
  };
  // Held through both trips to the menu, since the level and its hands stay in place behind it.
  const Ref<EquipableManager> equipment = EquipableManager::Instance;

  quitToMenuFor("WeaponsButton");
  PreviewAndUnlock(kWeapon, PlayerPrefsController::GetSelectedWeapon, "weapon");
  PlayAfterClosing();
  TakeWeapon();
  EXPECT_EQ(equipment->SelectedWeapon()->Path(), equipment->availableWeapons[kWeapon]->Path());
  EXPECT_TRUE(equipment->availableWeapons[kWeapon]->IsActive());
  // The tool held before must be put away, or two would be in the hands at once.
  EXPECT_FALSE(equipment->availableWeapons[0]->IsActive());

  quitToMenuFor("ScannersButton");
  // The scanner choice is still 0 at this point, as PreviewAndUnlock requires; the first trip
  // changed the weapon alone.
  PreviewAndUnlock(kScanner, PlayerPrefsController::GetSelectedScanner, "scanner");
  PlayAfterClosing();
  TakeScanner();
  EXPECT_EQ(equipment->SelectedScanner()->Path(), equipment->availableScanners[kScanner]->Path());
  EXPECT_TRUE(equipment->availableScanners[kScanner]->IsActive());
  EXPECT_FALSE(equipment->availableScanners[0]->IsActive());
}

TEST_F(LoadoutFlow, TheSavedChoiceIsMarkedOnOpeningAndPickingAnotherMovesTheMarkWithAClick) {
  FakeAudio speaker;
  audio = &speaker;
  constexpr int kSaved = 3;
  // Both the unlock and the choice are saved before OpenLoadout restarts the game, so the panel
  // opens with them in place.
  Save().SetInt(fmt::format("WeaponUnlocked{}", kSaved), 1);
  Save().SetInt("SelectedWeapon", kSaved);
  OpenLoadout("WeaponsButton");
  // The mark is told by the name of the sprite on the tile, looked up afresh at each call.
  const auto mark = [](int index) { return Tile(index)->SelectionStatusImage->sprite.name; };
  EXPECT_EQ(mark(kSaved), "tile_chosen");
  EXPECT_EQ(mark(0), "tile_plain");
  EXPECT_TRUE(Tile(kSaved)->Model()->IsActive());
  EXPECT_EQ(TextOf("WeaponSelectPanel/ItemName"), catalogue.weapons[kSaved].name);

  // Counted from here because the taps that opened the panel may have clicked too.
  const auto clicks = std::ranges::count(speaker.started, "button_pop");
  Tap("Item0Button");
  Run(0.5s);
  EXPECT_EQ(std::ranges::count(speaker.started, "button_pop"), clicks + 1);
  EXPECT_EQ(mark(0), "tile_chosen");
  EXPECT_EQ(mark(kSaved), "tile_plain");
  // The model on show changes with the mark, so the old one has to go.
  EXPECT_FALSE(Tile(kSaved)->Model()->IsActive());
  EXPECT_EQ(PlayerPrefsController::GetSelectedWeapon(), 0);

  Tap("BackButton");
  EXPECT_EQ(std::ranges::count(speaker.started, "button_pop"), clicks + 2) << "the way back was silent";
  // The game is quit while the speaker it plays through is still in scope.
  Quit();
}

TEST_F(LoadoutFlow, ARefusedAdUnlocksNothingAndAFreeItemIsEquippedAtATap) {
  OpenLoadout("WeaponsButton");
  // The other network's ad, which stands in while this one loads, pays even when it is cut short.
  Await("a rewarded ad to load", [this] { return log.Count("Rewarded ad loaded") > 0; });
  Tap("Item3Button");
  Tap("UnlockButton");
  Await("the ad", [] { return CanTap("TestAdSkipButton"); });
  Run(0.5s);
  Tap("TestAdSkipButton");
  Await("the game to resume", [] { return !Application::IsPaused(); });
  Run(0.5s);
  // Skipping the ad leaves the offer open, so the player can try again.
  EXPECT_TRUE(CanTap("UnlockButton"));
  EXPECT_EQ(PlayerPrefsController::GetWeaponUnlocked(3), 0);

  Tap("Item0Button");
  Run(0.5s);
  // A free item has nothing to unlock, so the button left over from item 3 must go.
  EXPECT_FALSE(Showing("UnlockButton"));
  EXPECT_EQ(PlayerPrefsController::GetSelectedWeapon(), 0);
}

TEST_F(LoadoutFlow, WhatShrankAwayIsAtFullSizeWhenNextShown) {
  OpenLoadout("WeaponsButton");
  // The second round is the one that matters: by then each panel, like the menu before it, has
  // been closed once and is being shown again.
  for (int visit = 0; visit < 2; ++visit) {
    for (const std::string_view loadout : {"Weapons", "Scanners"}) {
      // Each turn starts by going back, so a loadout must already be open: the one opened above at
      // first, and afterwards the one from the turn before.
      Tap("BackButton");
      AwaitShowing("MainMenuPanel");
      Run(1.5s);
      EXPECT_THAT(ShrunkPartsOf("MainMenuPanel"), testing::IsEmpty());
      Tap(fmt::format("{}Button", loadout));
      Run(1.5s);
      const std::string panel = loadout == "Weapons" ? "WeaponSelectPanel" : "ScannerSelectPanel";
      EXPECT_THAT(ShrunkPartsOf(panel), testing::IsEmpty()) << panel;
    }
  }
}

}  // namespace
