#pragma once

#include <vector>

#include "game/core/progression.h"
#include "game/prelude.h"

namespace game {

class LevelController;
class UIController;

/// The level-complete panel: fills the bar towards the next weapon, then offers the way on. Enabling it
/// reports a won level.
class LevelComplete : public Component {
 public:
  Ref<LevelController> levelController;
  Ref<UIController> uicontroller;
  Progression progression;
  Ref<Image> progressionImage;
  Ref<Image> progressionfillImage;
  Ref<Label> progressionText;
  Ref<Object> RateusPanel;
  Ref<Object> nextLevelButton;
  Ref<Object> watchAdButton;
  Ref<Object> noThanksButton;
  /// One for each item that can be earned.
  std::vector<Ref<Object>> selecteditem;
  Ref<Object> MenuCharacter;
  Ref<Object> ExcellentPanel;  ///< Optional.
  Ref<Object> WeaponUnlockedPanel;
  Ref<Object> Confetti;

  /// The rate-us panel hands back here.
  void RateUsPanelClose();
  /// The two ways on. Once one is taken, both do nothing.
  void Continue();
  void WatchAd();
  /// Grows `target` from nothing while it tumbles into place.
  void PlayRevealTween(Ref<Object> target, float duration);

 private:
  void OnEnable() override;

  const Progression::ProgressionData& Entry() const;
  void RunBar();
  void OnBarFilled();
  void ShowOutcome();
  void RevealItem();

  int currentLevelIndex = 0;
  bool hasShownOutcome = false;
  bool isLeaving = false;
};

}  // namespace game
