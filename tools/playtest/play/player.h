#pragma once

#include "handset.h"
#include "level_sight.h"
#include "screen_sight.h"

namespace playtest {

/// Someone with the handset in hand, who reads the scene to decide where to touch and acts by touch alone.
///
/// An action waits until the game allows it, and throws `PlayError` when that takes too long. Its `Try` form
/// returns false instead, as soon as the game stands in the way.
class Player : public Handset {
 public:
  using Handset::Handset;

  /// Runs frames until `condition` holds. `what` names it in the error.
  void Await(std::string_view what, const std::function<bool()>& condition, Duration limit = 30s);
  void AwaitShowing(std::string_view name);
  void AwaitControl();
  /// Until that segment of the level, counted from 1, is in play and the tools can be used.
  void AwaitSegment(int number);

  /// Writes the save of someone who has come to that level, counted from 1.
  void SeedLevel(int number);
  /// Launches, or launches again, and gets past the consent cards, any ad and the intro to the main menu.
  void Restart();
  /// Taps Play and waits until the tools can be used.
  void Play();
  /// From a seeded save into the level: the three above.
  void StartLevel(int number);

  /// The click happens in the last frame that these run.
  void Tap(std::string_view button);
  bool TryTap(std::string_view button);
  void Hold(std::string_view button, Duration duration);
  /// Accepts a consent card, or closes an ad that has run its time or a review sheet. False when none is up.
  bool DismissInterruption();
  /// Waits for a full-screen ad, sits through it and closes it.
  void WatchAd();

  void TakeWeapon();
  void TakeScanner();
  /// Drags the scanner until it shows the person, turning the view if need be, and lets go.
  void Scan(Ref<Component> person);
  bool TryScan(Ref<Component> person);
  /// Takes the weapon and taps the person, once there is a clear shot.
  void Shoot(Ref<Component> person);
  bool TryShoot(Ref<Component> person);
  /// Holds a finger near that screen point, towards which the view turns, with no shot fired.
  void LookTowards(Vec2 point, Duration duration);

  // These wait until the player has control and there is such a person.
  Ref<game::Thief> AnyThief();
  Ref<game::Civilian> AnyCivilian();
  Ref<game::BonusThief> AnyChaser();

 private:
  LiveButton AwaitButton(std::string_view name);
  bool TryTake(bool weapon);
  template <class Person>
  Ref<Person> AwaitOneOf(std::string_view what, std::vector<Ref<Person>> (*people)());
};

}  // namespace playtest
