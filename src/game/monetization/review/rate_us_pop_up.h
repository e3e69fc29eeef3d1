#pragma once

#include "game/prelude.h"
#include "services/review.h"

namespace game {

/// Keeps the store's review ready, so that `Submit` can launch it without delay. Lives with the app
/// controller.
class RateUsPopUp : public Component {
 public:
  /// Launches the review, or opens the store page if that fails. Either way the game counts as rated.
  void Submit();
  /// Fetches the review information anew.
  void RateAndReview();

 private:
  void OnFirstFrame() override { RateAndReview(); }

  Routine InitReview();
  Routine LaunchReview();
  static void DirectlyOpen();

  std::shared_ptr<services::ReviewClient> _reviewManager;
  std::optional<services::ReviewInfo> _playReviewInfo;
  RoutineHandle fetch;
};

}  // namespace game
