/*
 * Feeds the game random touches, odd frame times and failing services. `StartAnywhere` prepares a
 * random save and frame rate and launches; from then on each `Act` draws one weighted event, may
 * run some frames after it, and launches again if the game has asked to quit. Touches outside
 * `PlayWell` get their place from `PickPoint`, which favours live buttons and people over bare
 * screen. The choices here come from the one `random` stream, so adding, dropping or reordering a
 * draw changes what follows for the same seed.
 */
#include "monkey.h"

#include "content/levels/campaign.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/graphics/camera.h"

namespace playtest {
namespace {

using services::LocalSettings;

// These touches bypass `player` and have indexes of their own, so `TapTwoAtOnce` can lift the
// third finger while the second stays down from an earlier event.
constexpr int kSecondFinger = 1;
constexpr int kThirdFinger = 2;
constexpr int kMostPocketMoney = 1000;

template <class T>
T OneOf(RandomStream& random, const std::vector<T>& choices) {
  // `choices` must not be empty. A value listed twice is twice as likely.
  return choices[random.Index(static_cast<int>(choices.size()))];
}

}  // namespace

void Monkey::StartAnywhere() {
  // The save, seed and frame rate are all set before the launch, so that the game starts with
  // them.
  player.SeedLevel(1 + random.Index(content::LoadCampaign()->LevelCount()));
  player.Save().SetInt("Cash", random.Index(kMostPocketMoney));
  player.seed = random.Index(INT_MAX);
  player.framesPerSecond = OneOf<float>(random, {15, 30, 30, 60});
  player.Launch();
}

void Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  static constexpr Habit kHabits[] = {{160, &Monkey::Tap},
                                      {40, &Monkey::DoubleTap},
                                      {30, &Monkey::Drag},
                                      {20, &Monkey::Hold},
                                      {16, &Monkey::ToggleSecondFinger},
                                      {30, &Monkey::TapTwoAtOnce},
                                      {20, &Monkey::LongFrame},
                                      {40, &Monkey::Wait},
                                      {8, &Monkey::Minimise},
                                      {1, &Monkey::Restart},
                                      {5, &Monkey::UpsetServices},
                                      {50, &Monkey::PlayWell}};

  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  const Habit* habit = kHabits;
  // The weights add up to 420. A lot of 210 passes Tap (210 - 160 = 50) and DoubleTap (50 - 40 =
  // 10) and stops at Drag, since 10 is less than 30. The lot starts below the total, so the walk
  // ends inside the table.
  for (int lot = random.Index(total); lot >= habit->weight; ++habit) lot -= habit->weight;
  (this->*habit->act)();
  if (OneIn(2)) player.Run(UpTo(0.4s));
  if (player.Requests().quit) Restart();
}

void Monkey::LetGo() {
  // Toggling only while the finger is down makes this a release, and also runs a frame after it.
  if (isSecondFingerDown) ToggleSecondFinger();
  player.Services().network = LocalSettings::Network::Online;
}

void Monkey::Tap() { player.TapAt(PickPoint()); }

void Monkey::DoubleTap() {
  const Vec2 point = PickPoint();
  player.TapAt(point);
  player.Run(UpTo(0.2s));
  player.TapAt(point);
}

void Monkey::Drag() {
  player.Press(PickPoint());
  const Vec2 goal = PickPoint();
  player.DragTo(goal, UpTo(0.6s));
  player.Release();
}

void Monkey::Hold() {
  player.Press(PickPoint());
  player.Run(UpTo(2s));
  // The finger is still down while the game goes to the background and comes back.
  if (OneIn(4)) Minimise();
  player.Release();
}

void Monkey::ToggleSecondFinger() {
  isSecondFingerDown = !isSecondFingerDown;
  // The flag has just been flipped, so true here means that the finger has yet to go down.
  isSecondFingerDown ? InputFeed::Press(kSecondFinger, PickPoint()) : InputFeed::Release(kSecondFinger);
  player.Step();
}

void Monkey::TapTwoAtOnce() {
  // The touches overlap: this finger goes down before the player's and comes up before it.
  InputFeed::Press(kThirdFinger, PickPoint());
  player.Press(PickPoint());
  InputFeed::Release(kThirdFinger);
  player.Release();
}

void Monkey::LongFrame() { player.Step(random.Range(0.1f, 3)); }

void Monkey::Wait() { player.Run(UpTo(2.5s)); }

void Monkey::Minimise() {
  player.SetMinimised(true);
  player.Step();
  // One step of random length in the background, between ordinary steps that follow the leaving
  // and the return.
  player.Step(random.Range(0, 100));
  player.SetMinimised(false);
  player.Step();
}

void Monkey::UpsetServices() {
  using Ads = LocalSettings::Ads;
  using Consent = LocalSettings::Consent;
  using Firebase = LocalSettings::Firebase;
  using Review = LocalSettings::Review;
  LocalSettings& settings = player.Services();
  settings.network = OneIn(8) ? LocalSettings::Network::Offline : LocalSettings::Network::Online;
  // Drawn separately, so one source of ads may work while the other fails. `Work` fills two of the
  // four places, which makes it an even chance.
  for (Ads* ads : {&settings.mediationAds, &settings.adMobAds}) {
    *ads = OneOf<Ads>(random, {Ads::Work, Ads::Work, Ads::NoFill, Ads::FailToShow});
  }
  settings.consent = OneOf<Consent>(random, {Consent::Required, Consent::NotRequired, Consent::UpdateFails,
                                             Consent::FormFailsToLoad, Consent::FormFailsToShow});
  settings.firebase = OneOf<Firebase>(
      random, {Firebase::Works, Firebase::Unavailable, Firebase::FetchFails, Firebase::FetchThrottled});
  settings.review = OneOf<Review>(random, {Review::Works, Review::RequestFails, Review::LaunchFails});
}

/// Left to chance, few levels would be won, and the moments around a win are the awkward ones.
void Monkey::PlayWell() {
  if (!HasControl()) {
    // Play is tried only when there was no live Resume button to tap.
    player.TryTap("ResumeButton") || player.TryTap("PlayButton");
  } else if (const auto thieves = ThievesAtLarge(); !thieves.empty()) {
    player.TryShoot(OneOf(random, thieves));
  } else if (const auto chasers = Chasers(); !chasers.empty()) {
    player.TryShoot(chasers.front());
  }
}

// With live buttons about, half the picks are buttons, a sixth try a person and a third fall
// anywhere. A pick that finds no button or no clear shot falls through to the next kind, so there
// is always a point.
Vec2 Monkey::PickPoint() {
  if (OneIn(2)) {
    const std::vector<LiveButton> buttons = LiveButtons();
    if (!buttons.empty()) return OneOf(random, buttons).point;
  }
  if (const std::optional<Vec2> person = OneIn(3) ? PickPerson() : std::nullopt) return *person;
  return Screen::Size() * Vec2{random.Range(0, 1), random.Range(0, 1)};
}

std::optional<Vec2> Monkey::PickPerson() {
  if (!Camera::Main()) return {};
  std::vector<Ref<Component>> people;
  for (const auto thief : ThievesAtLarge()) people.push_back(thief);
  for (const auto chaser : Chasers()) people.push_back(chaser);
  if (OneIn(3)) {
    for (const auto civilian : CiviliansInSight()) people.push_back(civilian);
  }
  // The person drawn may be hidden or out of view, in which case this too is empty.
  return people.empty() ? std::nullopt : ClearShotAt(*OneOf(random, people));
}

}  // namespace playtest
