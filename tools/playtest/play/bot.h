#pragma once

#include "player.h"

namespace playtest {

/// Plays on from whatever is on the screen. It shoots no thief whom it has not had under the scanner.
class Bot {
 public:
  /// Whether it sits through ads for items and cash, or turns them down.
  bool takesOffers = false;

  explicit Bot(Player& player) : player(player) {}

  /// Throws `PlayError`, which names `what`, when it gets nowhere. It stops short of a button that has just
  /// come.
  void PlayUntil(std::string_view what, const std::function<bool()>& condition);
  /// Until the level-complete panel shows.
  void WinLevel();
  /// From a won level, through whatever lies between, to the next level's menu.
  void MoveOn();
  /// One move, or a short wait.
  void Act();

  /// How often it has had to tap Retry.
  int Retries() const { return retries; }

 private:
  std::optional<LiveButton> ChooseButton() const;
  void Use(const LiveButton& button);
  bool Hunt();
  bool ShootNearestChaser();

  Player& player;
  Ref<game::Thief> suspect;  ///< Seen through the scanner and not yet shot.
  Ref<Object> lastOffer;
  bool isReading = false;
  int retries = 0;
};

}  // namespace playtest
