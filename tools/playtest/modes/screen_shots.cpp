/*
 * Leads one player through the screens of the game and has them photographed. The stages run in a
 * fixed order, since they take over the game where the one before left it: BetweenLevels, for
 * example, plays on in the level that FirstLaunch started. The name of a button serves as the sign
 * that a screen is there, and the bot plays the stretches in between. An exception ends the tour
 * at that point, and the pictures taken so far remain.
 */
#include "game/core/global_constant.h"
#include "photographer.h"
#include "play/bot.h"

namespace playtest {
namespace {

class ScreenTour {
 public:
  explicit ScreenTour(Photographer& photographer) : photographer(photographer) {}

  void Play() {
    FirstLaunch();
    BetweenLevels();
    Menus();
    LostLevel();
    Win(4, "WatchAdButton", "weapon-earned");
    NoInternet();
    Win(game::GlobalConstant::RateUsLevel, "NotNowButton", "rate-us");
  }

 private:
  void FirstLaunch() {
    player.Launch();
    TakeAt("ConsentAcceptButton", "consent");
    player.Tap("ConsentAcceptButton");
    TakeAt("PrivacyAcceptButton", "privacy");
    player.Tap("PrivacyAcceptButton");
    player.Run(1.5s);
    photographer.Take("splash");
    player.StartLevel(1);
    photographer.Take("tutorial-find");
    player.Scan(player.AnyThief());
    photographer.Take("tutorial-swap");
    player.TakeWeapon();
    photographer.Take("tutorial-zap");
  }

  void BetweenLevels() {
    // The bot stops as soon as the button can be tapped, so the screen is still up for its
    // picture. The next call has the bot tap it and go on.
    PlayUntil("ContinueButton", "level-complete");
    PlayUntil("MapContinueButton", "map");
    PlayUntil("BuildButton", "base");
    PlayUntil("HelicopterButton", "helicopter");
    bot.MoveOn();
  }

  void Menus() {
    TakeAt("PlayButton", "main-menu");
    player.Tap("SettingsButton");
    TakeAt("MoreSettingsButton", "settings-bar");
    Visit("MoreSettingsButton", "settings", "CloseSettingsButton");
    Visit("WeaponsButton", "weapons", "BackButton");
    Visit("ScannersButton", "scanners", "BackButton");
    Visit("MapsButton", "bases", "CloseBasesButton");
  }

  void LostLevel() {
    player.SeedLevel(2);
    player.Restart();
    player.Tap("PlayButton");
    TakeAt("OfferButton", "offer");
    player.AwaitControl();
    TakeAt("SwapButton", "hud");
    Visit("PauseButton", "pause", "ResumeButton");
    // Shooting a civilian loses the level, which brings up the panel with the Retry button.
    player.Shoot(player.AnyCivilian());
    TakeAt("RetryButton", "game-over");
    player.Tap("SkipButton");
    TakeAt("TestAdCloseButton", "ad");
  }

  void NoInternet() {
    player.Services().network = services::LocalSettings::Network::Offline;
    TakeAt("InternetOkButton", "no-internet");
    // Without this the last win would be played offline.
    player.Services().network = services::LocalSettings::Network::Online;
  }

  // `button` is awaited but not tapped, so the panel is still open afterwards.
  void Win(int level, std::string_view button, std::string_view what) {
    player.StartLevel(level);
    bot.WinLevel();
    TakeAt(button, what);
  }

  // Waiting for the close button shows that the panel is up. Closing it brings back the screen
  // from which the next Visit starts.
  void Visit(std::string_view open, std::string_view what, std::string_view close) {
    player.Tap(open);
    TakeAt(close, what);
    player.Tap(close);
  }

  void PlayUntil(std::string_view button, std::string_view what) {
    bot.PlayUntil(button, [button] { return CanTap(button); });
    TakeAt(button, what);
  }

  /// Once that button is up and its screen has come to rest.
  void TakeAt(std::string_view button, std::string_view what) {
    player.Await(button, [button] { return CanTap(button); });
    player.Run(1.2s);
    photographer.Take(what);
  }

  Photographer& photographer;
  Player player;
  // Holds a reference to the player, so it is declared later and destroyed first.
  Bot bot{player};
};

}  // namespace

void PhotographScreens(Photographer& photographer) { ScreenTour(photographer).Play(); }

}  // namespace playtest
