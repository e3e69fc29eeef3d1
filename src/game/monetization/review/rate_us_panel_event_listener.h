#pragma once

#include "game/prelude.h"

namespace game {

class LevelComplete;

/// The prompt for one to five stars on the level-complete screen; it opens when its object is enabled.
/// Four or five stars lead on to the store's review.
class RateUsPanelEventListener : public Component {
 public:
  /// The lit stars, lowest first.
  std::vector<Ref<Object>> stars;
  Ref<Object> panel;
  /// Told, once per showing, when the panel has slid out.
  Ref<game::LevelComplete> LevelComplete;
  Ease Playforward = Ease::InSine;
  Ease PlayBackward = Ease::OutSine;

  /// The star button with index `i`, from 0.
  void EnableStars(int i);
  void OnCrossClick();
  void OnRateUs();
  void PlayBounceTween();
  void PlayBounceReverseAndDisable();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void LightStars(int count);
  void FinishClosing();

  Vec3 initialPosition;
  Tween bounceTween;
  bool screenWasTold = false;
};

}  // namespace game
