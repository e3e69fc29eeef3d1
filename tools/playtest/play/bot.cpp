/*
 * Plays the game by looking at what the screen offers. PlayUntil repeats Act until a condition
 * holds, and WinLevel and MoveOn are such conditions. Act takes the first thing that applies: an
 * interruption, a button, a dialogue, a thief or chaser, and otherwise a short wait. Between calls
 * the bot remembers whether it has read the screen, which offer it tried last and whom it has
 * scanned.
 */
#include "bot.h"

#include <algorithm>

#include "engine/device/display.h"

namespace playtest {
namespace {

/// In order of preference.
constexpr std::string_view kWaysOn[] = {
    "InternetOkButton",    "BuildButton",        "Star5Button",       "ResumeButton",   "RetryButton",
    "ContinueButton",      "MetaContinueButton", "MapContinueButton", "NoThanksButton", "CloseBasesButton",
    "CloseSettingsButton", "BackButton",         "PlayButton"};
constexpr std::string_view kOffers[] = {"OfferButton", "WatchAdButton", "HelicopterButton"};

constexpr Duration kReactionTime = 0.15s;
constexpr Duration kReadingTime = 0.7s;
constexpr Duration kBuildHold = 3s;
constexpr Duration kPatience = 300s;

// The order of `names` decides, not that of the buttons: with PlayButton and BackButton both up,
// kWaysOn yields BackButton.
std::optional<LiveButton> FirstOf(std::span<const std::string_view> names,
                                  const std::vector<LiveButton>& buttons) {
  for (const std::string_view name : names) {
    for (const LiveButton& button : buttons) {
      if (button.object->name == name) return button;
    }
  }
  return {};
}

}  // namespace

void Bot::PlayUntil(std::string_view what, const std::function<bool()>& condition) {
  const auto playOn = [&] {
    // Tested before the move so that the bot does not press the very button that is awaited, and
    // after it so that success shows at once.
    if (!condition()) Act();
    return condition();
  };
  player.Await(what, playOn, kPatience);
}

void Bot::WinLevel() {
  PlayUntil("the level to be won", [] { return Showing("LevelCompletePanel"); });
}

void Bot::MoveOn() {
  PlayUntil("the next level",
            [won = game::LevelController::Instance] { return !won && CanTap("PlayButton"); });
}

void Bot::Act() {
  if (player.DismissInterruption()) return;
  // A button takes two calls: the first sets the flag and waits 0.7 s, the second chooses afresh
  // and presses. Clearing the flag here makes the next screen be read as well.
  const bool hasRead = std::exchange(isReading, false);
  if (const std::optional<LiveButton> button = ChooseButton()) {
    if (hasRead) return Use(*button);
    // The screen may have more to offer by the time it has been read.
    isReading = true;
    player.Run(kReadingTime);
  } else if (IsDialogueOpen()) {
    // An empty spot moves the dialogue on without hitting a button or a person.
    player.TapAt(EmptySpot().value_or(Screen::Center()));
    player.Run(kReadingTime);
  } else if (!Hunt()) {
    player.Run(kReactionTime);
  }
}

std::optional<LiveButton> Bot::ChooseButton() const {
  const std::vector<LiveButton> buttons = LiveButtons();
  const std::optional<LiveButton> offer = takesOffers ? FirstOf(kOffers, buttons) : std::nullopt;
  // One try each, since there may be no ad to show.
  return offer && offer->object != lastOffer ? offer : FirstOf(kWaysOn, buttons);
}

void Bot::Use(const LiveButton& button) {
  const std::string name = button.object->name;
  // Remembers the object and not the name, so an offer of the same name on a later screen gets its
  // own try.
  if (std::ranges::count(kOffers, name) > 0) lastOffer = button.object;
  if (name == "RetryButton") ++retries;
  player.Press(button.point);
  // Build is held down for 3 s; the others are released in the next frame.
  if (name == "BuildButton") player.Run(kBuildHold);
  player.Release();
}

bool Bot::Hunt() {
  if (!HasControl()) return false;
  const std::vector<Ref<game::Thief>> thieves = ThievesAtLarge();
  if (thieves.empty()) return ShootNearestChaser();
  // A thief takes two calls, a scan and then a shot. After a miss he is still the suspect and is
  // shot at again without a new scan.
  if (suspect == thieves.front()) return player.TryShoot(suspect);
  // A failed scan clears the suspect, and Act then waits for 0.15 s before the next attempt.
  suspect = player.TryScan(thieves.front()) ? thieves.front() : nullptr;
  return static_cast<bool>(suspect);
}

bool Bot::ShootNearestChaser() {
  const std::vector<Ref<game::BonusThief>> chasers = Chasers();
  if (chasers.empty()) return false;
  // Chasers come nearest first, so this finds the nearest one with a clear shot. If there is none,
  // the nearest of all is tried.
  const auto inSight =
      std::ranges::find_if(chasers, [](auto chaser) { return ClearShotAt(*chaser).has_value(); });
  return player.TryShoot(inSight != chasers.end() ? *inSight : chasers.front());
}

}  // namespace playtest
