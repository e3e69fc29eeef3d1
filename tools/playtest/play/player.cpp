/*
 * Turns intentions such as "shoot this thief" into touches and frames. An action passes its `Try`
 * form or a check to `Await`, which runs the game until that holds or throws with a description of
 * the screen. Conditions may therefore tap, drag and run frames themselves. Because frames can
 * remove a person or take control away, the `Try` forms check again after each step that runs
 * them.
 */
#include "player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/device/display.h"
#include "engine/device/input.h"

namespace playtest {
namespace {

// Matched against the button object's own name, without its ancestors.
constexpr std::string_view kInterruptionButtons[] = {"TestAdCloseButton", "ConsentAcceptButton",
                                                     "PrivacyAcceptButton", "ReviewDismissButton"};
/// For a tool to grow or swing into the hand, or a screen to pop in.
constexpr Duration kSettleTime = 0.6s;
/// For the scanner to come to a finger that has pressed beside it.
constexpr Duration kGrabTime = 0.25s;
// Ends a sweep that never reaches its person. It is well below the default 30 s of `Await`, which
// leaves `Scan` time for further tries.
constexpr Duration kLongestSweep = 8s;
/// Screen units a second.
constexpr float kFingerSpeed = 1500;

/// The nearest point that is clear of the HUD's corners and the banner.
Vec2 WithinReach(Vec2 point) { return glm::clamp(point, Vec2(8, 460), Screen::Size() - Vec2(8, 240)); }

}  // namespace

void Player::Await(std::string_view what, const std::function<bool()>& condition, Duration limit) {
  if (RunUntil(condition, limit)) return;
  throw PlayError(fmt::format("waited {} s for {} (level {}, segment {}; {})", limit.count(), what,
                              LevelNumber(), SegmentNumber(), DescribeScreen()));
}

void Player::AwaitShowing(std::string_view name) {
  Await(name, [name] { return Showing(name); });
}

void Player::AwaitControl() { Await("control of the tools", HasControl); }

void Player::AwaitSegment(int number) {
  Await("the next segment", [number] { return SegmentNumber() == number && HasControl(); });
}

void Player::SeedLevel(int number) {
  // The game must not be running while its save is rewritten.
  Quit();
  // The save counts levels from 0: level 3 is stored as 2.
  Save().SetInt("CurrentLevel", number - 1);
  if (number > 1) Save().SetInt("IsFirstLaunch", 0);
}

void Player::Restart() {
  Launch();
  // A dismissal makes the condition false, so cards are closed one at a time until none is up and
  // Play can be tapped.
  Await(
      "the main menu", [this] { return !DismissInterruption() && CanTap("PlayButton"); }, 90s);
  Run(kSettleTime);
}

void Player::Play() {
  Tap("PlayButton");
  AwaitControl();
  Run(kSettleTime);
}

void Player::StartLevel(int number) {
  SeedLevel(number);
  Restart();
  Play();
}

LiveButton Player::AwaitButton(std::string_view name) {
  Await(
      name, [name] { return CanTap(name); }, 15s);
  // `CanTap` has just held, so the button is looked up again without a check.
  return *FindLiveButton(name);
}

void Player::Tap(std::string_view button) { TapAt(AwaitButton(button).point); }

// True means that a tap was made, not that the button did anything.
bool Player::TryTap(std::string_view button) {
  const std::optional<LiveButton> live = FindLiveButton(button);
  if (live) TapAt(live->point);
  return live.has_value();
}

void Player::Hold(std::string_view button, Duration duration) {
  Press(AwaitButton(button).point);
  Run(duration);
  Release();
}

bool Player::DismissInterruption() {
  for (const LiveButton& button : LiveButtons()) {
    if (std::ranges::count(kInterruptionButtons, button.object->name) == 0) continue;
    TapAt(button.point);
    // Only one per call: the tap may change the screen, and the rest of the list would be out of
    // date.
    return true;
  }
  return false;
}

void Player::WatchAd() {
  Tap("TestAdCloseButton");
  Await("the game to resume", [] { return !Application::IsPaused(); });
  Step();
}

bool Player::TryTake(bool weapon) {
  // `weapon` is false for the scanner. The tool already in hand costs no frames.
  if (HoldsWeapon() == weapon) return true;
  if (!TryTap("SwapButton")) return false;
  Run(kSettleTime);
  // Asked again, because the tap alone does not prove that the tools were swapped.
  return HoldsWeapon() == weapon;
}

void Player::TakeWeapon() {
  Await("the weapon", [this] { return TryTake(true); });
}

void Player::TakeScanner() {
  Await("the scanner", [this] { return TryTake(false); });
}

void Player::Scan(Ref<Component> person) {
  Await("the scanner to show " + person->Path(), [&] { return TryScan(person); });
}

bool Player::TryScan(Ref<Component> person) {
  const auto canGoOn = [person] { return person && HasControl(); };
  if (!canGoOn() || !TryTake(false) || !canGoOn()) return false;
  Press(WithinReach(GlassPoint()));
  Run(kGrabTime);
  // How far the finger is from the glass once the scanner has settled. Keeping this offset brings
  // the glass, not the finger, over the person: with the finger at (400, 700) and the glass at
  // (400, 900), a person at (600, 1000) puts the goal at (600, 800).
  const Vec2 grip = canGoOn() ? Input::PointerPosition() - GlassPoint() : Vec2();
  const Duration deadline = Elapsed() + kLongestSweep;
  while (canGoOn() && !IsUnderScanner(*person) && Elapsed() < deadline) {
    const Vec2 goal = WithinReach(ScreenPointOf(*person) + grip);
    // The goal is worked out afresh for each move, as the person and the view may shift. At 30
    // frames a second the finger covers at most 1500 / 30 = 50 units a move.
    MoveTo(MoveTowards({Input::PointerPosition(), 0}, {goal, 0}, kFingerSpeed / framesPerSecond));
  }
  // Read before the release, which could change what the scanner shows.
  const bool isShown = canGoOn() && IsUnderScanner(*person);
  Release();
  return isShown;
}

void Player::Shoot(Ref<Component> person) {
  Await("a clear shot at " + person->Path(), [&] { return TryShoot(person); });
}

bool Player::TryShoot(Ref<Component> person) {
  const auto canGoOn = [person] { return person && HasControl(); };
  if (!canGoOn() || !TryTake(true) || !canGoOn()) return false;
  if (const std::optional<Vec2> point = ClearShotAt(*person)) {
    TapAt(*point);
    return true;
  }
  // Someone out of reach gets the view turned towards him, to give the next try a better chance.
  // Someone within reach but covered is simply waited for.
  if (const Vec2 point = ScreenPointOf(*person); point != WithinReach(point)) LookTowards(point, 0.3s);
  return false;
}

void Player::LookTowards(Vec2 point, Duration duration) {
  // The press has to begin where it hits nobody and no UI; only then does the finger move towards
  // the point. With no such spot, nothing is done.
  const std::optional<Vec2> spot = EmptySpot();
  if (!spot) return;
  Press(*spot);
  MoveTo(WithinReach(point));
  Run(duration);
  Release();
}

template <class Person>
Ref<Person> Player::AwaitOneOf(std::string_view what, std::vector<Ref<Person>> (*people)()) {
  Await(what, [people] { return HasControl() && !people().empty(); });
  // The list is fetched again, and its first entry relies on the condition having just held.
  return people().front();
}

Ref<game::Thief> Player::AnyThief() { return AwaitOneOf("a thief", ThievesAtLarge); }

Ref<game::Civilian> Player::AnyCivilian() { return AwaitOneOf("a civilian in sight", CiviliansInSight); }

Ref<game::BonusThief> Player::AnyChaser() { return AwaitOneOf("a chaser", Chasers); }

}  // namespace playtest
