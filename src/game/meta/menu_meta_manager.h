#pragma once

#include "game/meta/rest_scales.h"

namespace game {

/// The menu's carousel of bases. It opens on the base being built and does not wrap around.
class MenuMetaManager : public Component {
 public:
  /// One for each base, in order.
  std::vector<Ref<Object>> MetaEnvironments;
  std::vector<std::string> MetaEnvironmentNames;
  Ref<Label> nameText;
  Ref<Label> counterText;
  Ref<Button> nextButton;
  Ref<Button> prevButton;
  /// Of each half of a slide.
  float transitionDuration = 0.3f;
  float offsetX = 2000;
  float buttonPunchScale = 0.2f;
  float buttonPunchDuration = 0.2f;

  int Index() const { return index; }

  void ShowNext() { Browse(1, nextButton); }
  void ShowPrevious() { Browse(-1, prevButton); }
  /// The old base leaves against `direction`, then the new one comes in from it.
  void SwitchEnvironment(int newIndex, Vec3 direction);
  void UpdateUI(bool instant);
  void AnimateButton(Ref<Object> buttonTransform);

 private:
  void OnCreate() override;

  int Count() const { return static_cast<int>(MetaEnvironments.size()); }
  void Browse(int step, Ref<Button> button);
  Tween Slide(int environment, Vec3 offset);
  void ShowText(Ref<Label> label, const std::string& text, bool instant);

  int index = 0;
  std::vector<Vec3> initialPositions;
  RestScales buttonScales;
};

}  // namespace game
