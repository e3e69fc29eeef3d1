#pragma once

#include "engine/base/random.h"
#include "player.h"

namespace playtest {

/// Does to the handset whatever comes to mind. Fingers that it leaves down stay down over later events.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : player(player), random(seed) {}

  /// Launches the game at a level of its choice.
  void StartAnywhere();
  /// One random event, and the frames until the next.
  void Act();
  /// Lifts its fingers, and brings back the network. Other services go on failing.
  void LetGo();

 private:
  void Tap();
  void DoubleTap();
  void Drag();
  void Hold();
  void ToggleSecondFinger();
  void TapTwoAtOnce();
  void LongFrame();
  void Wait();
  void Minimise();
  void Restart() { player.Launch(); }
  void UpsetServices();
  void PlayWell();

  Vec2 PickPoint();
  std::optional<Vec2> PickPerson();
  Duration UpTo(Duration longest) { return longest * random.Range(0, 1); }
  bool OneIn(int chances) { return random.Index(chances) == 0; }

  Player& player;
  RandomStream random;
  bool isSecondFingerDown = false;
};

}  // namespace playtest
