#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class RateUsPopUp;

/// Lives from the splash scene to the end of the run: applies the application's settings, and is the one
/// way to a rewarded ad and back.
class Controller : public Component {
 public:
  static inline Ref<Controller> Instance;

  /// `result` replaces any earlier request's. It is never called when no ad can be shown.
  static void RewardedVideo(Callback<bool> result, const std::string& Placement);
  /// How the ad layer hands back a result. Every call runs the last request's callback.
  static void ActionVideo(bool value);
  /// Asks for a store review, if the player is at the level for it and has not given one.
  static void ShowRateUsPanel();

 private:
  void OnCreate() override;

  static inline PerRun<Callback<bool>> customActionVideo;
  static inline Ref<RateUsPopUp> rateUsPopUp;
};

}  // namespace game
