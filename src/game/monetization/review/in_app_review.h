#pragma once

#include "game/prelude.h"
#include "services/review.h"

namespace game {

/// Runs the store's review on request and reports a success. A failure ends it without a word.
class InAppReview : public Component {
 public:
  /// The one created last.
  static inline Ref<InAppReview> Instance;

  void ShowInGameRating() { Start(RequestAppReview()); }

 private:
  void OnCreate() override { Instance = this; }

  Routine RequestAppReview();

  std::shared_ptr<services::ReviewClient> _reviewManager;
};

}  // namespace game
