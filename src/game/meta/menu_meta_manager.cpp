/*
 * Slides between bases and keeps the labels in step. A button goes through `Browse`, which checks
 * the limits, to `SwitchEnvironment`, which chains two slides and updates the text at once. Slides
 * start from or end at the positions noted in `OnCreate`, so repeated browsing does not shift a
 * base.
 */
#include "game/meta/menu_meta_manager.h"

#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/meta/meta_bases_manager.h"

namespace game {
namespace {

constexpr float kLabelFadeTime = 0.15f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

}  // namespace

void MenuMetaManager::OnCreate() {
  const int saved = Prefs().GetInt(MetaBasesManager::ACTIVE_METABASE_INDEX_KEY);
  // The saved index lies past the last base once all are finished: with 5 bases, 5 becomes 4. The
  // inner `max` keeps the limits in order when there are no bases.
  index = std::clamp(saved, 0, std::max(Count() - 1, 0));
  if (nextButton) nextButton->onClick.Add(this, &MenuMetaManager::ShowNext);
  if (prevButton) prevButton->onClick.Add(this, &MenuMetaManager::ShowPrevious);
  for (int i = 0; i < Count(); ++i) {
    initialPositions.push_back(MetaEnvironments[i]->LocalPosition());
    MetaEnvironments[i]->SetActive(i == index);
  }
  for (const Ref<Button> button : {nextButton, prevButton}) {
    // Asked for before any punch can have changed the scale.
    if (button) buttonScales.Of(button->Host());
  }
  UpdateUI(true);
}

void MenuMetaManager::Browse(int step, Ref<Button> button) {
  const int wanted = index + step;
  if (wanted < 0 || wanted >= Count()) return;
  if (button) AnimateButton(button->Host());
  SwitchEnvironment(wanted, kRight * static_cast<float>(step));
}

void MenuMetaManager::SwitchEnvironment(int newIndex, Vec3 direction) {
  if (newIndex == index) return;
  const int oldIndex = index;
  const Ref<Object> incoming = MetaEnvironments.at(newIndex);
  incoming->SetActive(true);
  incoming->SetLocalPosition(initialPositions[newIndex]);
  incoming->SetActive(false);

  const Vec3 offset = direction * offsetX;
  // Going right by 2000, the old base leaves for its rest position - 2000, and only then does the
  // new one come in from its own + 2000. The indices are captured because `index` changes before
  // the slide ends.
  Slide(oldIndex, -offset).OnComplete([this, oldIndex, newIndex, incoming, offset] {
    MetaEnvironments[oldIndex]->SetActive(false);
    MetaEnvironments[oldIndex]->SetLocalPosition(initialPositions[oldIndex]);
    incoming->SetActive(true);
    incoming->SetLocalPosition(initialPositions[newIndex] + offset);
    Slide(newIndex, kZero);
  });
  index = newIndex;
  UpdateUI(false);
}

Tween MenuMetaManager::Slide(int environment, Vec3 offset) {
  return Tweens()
      .LocalMove(MetaEnvironments[environment], initialPositions[environment] + offset, transitionDuration)
      .With(Ease::InOutCubic);
}

void MenuMetaManager::UpdateUI(bool instant) {
  ShowText(counterText, fmt::format("{}/{}", index + 1, Count()), instant);
  // With fewer names than bases, the last name shown stays.
  if (index < std::ssize(MetaEnvironmentNames)) ShowText(nameText, MetaEnvironmentNames[index], instant);
}

void MenuMetaManager::ShowText(Ref<Label> label, const std::string& text, bool instant) {
  if (!label) return;
  if (instant) {
    label->text = text;
    label->color.a = 1;
    return;
  }
  // Ends a fade still under way, whose completion would bring back an older text.
  KillTweensOf(label);
  Tweens().Fade(label, 0, kLabelFadeTime).OnComplete([this, label, text] {
    label->text = text;
    Tweens().Fade(label, 1, kLabelFadeTime);
  });
}

void MenuMetaManager::AnimateButton(Ref<Object> buttonTransform) {
  if (!buttonTransform) return;
  const Vec3 rest = buttonScales.Of(buttonTransform);
  // A quick second tap could interrupt a punch halfway, so the button returns to its rest scale
  // before the next one starts.
  KillTweensOf(buttonTransform);
  buttonTransform->SetLocalScale(rest);
  Tweens()
      .PunchScale(buttonTransform, rest * buttonPunchScale, buttonPunchDuration, kPunchVibrato,
                  kPunchElasticity)
      .OnComplete([buttonTransform, rest] { buttonTransform->SetLocalScale(rest); });
}

}  // namespace game
