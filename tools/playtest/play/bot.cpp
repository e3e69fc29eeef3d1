#include "bot.h"

#include <algorithm>

#include "engine/device/display.h"

namespace playtest {
namespace {

/// In order of preference.
constexpr std::string_view kWaysOn[] = {"InternetOkButton",    "Star5Button",    "ResumeButton",
                                        "RetryButton",         "ContinueButton", "MetaContinueButton",
                                        "MapContinueButton",   "NoThanksButton", "CloseBasesButton",
                                        "CloseSettingsButton", "BackButton",     "PlayButton"};
constexpr std::string_view kOffers[] = {"OfferButton", "WatchAdButton", "HelicopterButton"};

constexpr Duration kReactionTime = 0.15s;
constexpr Duration kReadingTime = 0.7s;
constexpr Duration kBuildHold = 3s;
constexpr Duration kPatience = 300s;

const LiveButton* FirstOf(std::span<const std::string_view> names, const std::vector<LiveButton>& buttons) {
  for (const std::string_view name : names) {
    for (const LiveButton& button : buttons) {
      if (button.object->name == name) return &button;
    }
  }
  return nullptr;
}

}  // namespace

void Bot::WinLevel() {
  player.Await(
      "the level to be won",
      [this] {
        Act();
        return Showing("LevelCompletePanel");
      },
      kPatience);
}

void Bot::MoveOn() {
  const Ref<game::LevelController> won = game::LevelController::Instance;
  player.Await(
      "the next level",
      [&] {
        if (!won) return !player.DismissInterruption() && CanTap("PlayButton");
        Act();
        return false;
      },
      kPatience);
}

void Bot::Act() {
  if (player.DismissInterruption()) return;
  const std::vector<LiveButton> buttons = LiveButtons();
  if (TakeOffer(buttons) || Build(buttons) || TapWayOn(buttons)) return player.Run(kReadingTime);
  if (IsDialogueOpen()) {
    player.TapAt(EmptySpot().value_or(Screen::Center()));
    return player.Run(kReadingTime);
  }
  if (!Hunt()) player.Run(kReactionTime);
}

bool Bot::TakeOffer(const std::vector<LiveButton>& buttons) {
  const LiveButton* offer = takesOffers ? FirstOf(kOffers, buttons) : nullptr;
  // One try each, since there may be no ad to show.
  if (!offer || std::exchange(lastOffer, offer->object) == offer->object) return false;
  player.TapAt(offer->point);
  return true;
}

bool Bot::Build(const std::vector<LiveButton>& buttons) {
  const LiveButton* build = FirstOf({{"BuildButton"}}, buttons);
  if (!build) return false;
  player.Press(build->point);
  player.Run(kBuildHold);
  player.Release();
  return true;
}

bool Bot::TapWayOn(const std::vector<LiveButton>& buttons) {
  const LiveButton* button = FirstOf(kWaysOn, buttons);
  if (!button) return false;
  if (button->object->name == "RetryButton") ++retries;
  player.TapAt(button->point);
  return true;
}

bool Bot::Hunt() {
  if (!HasControl()) return false;
  const std::vector<Ref<game::Thief>> thieves = ThievesAtLarge();
  if (thieves.empty()) return ShootNearestChaser();
  if (suspect == thieves.front()) return player.TryShoot(suspect);
  suspect = player.TryScan(thieves.front()) ? thieves.front() : nullptr;
  return static_cast<bool>(suspect);
}

bool Bot::ShootNearestChaser() {
  const std::vector<Ref<game::BonusThief>> chasers = Chasers();
  if (chasers.empty()) return false;
  const auto inSight =
      std::ranges::find_if(chasers, [](auto chaser) { return ClearShotAt(*chaser).has_value(); });
  return player.TryShoot(inSight != chasers.end() ? *inSight : chasers.front());
}

}  // namespace playtest
