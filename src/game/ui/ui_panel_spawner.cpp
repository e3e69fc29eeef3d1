/*
 * Lays out one icon per thief and flips them in child order as kills are reported. `OnEnable` has
 * to take `count` from the level before `RefreshUI` builds the row. `currentSwapIndex` marks the
 * next icon to flip, and each replacement is moved to the sibling place of the icon it follows.
 */
#include "game/ui/ui_panel_spawner.h"

#include "game/core/level_controller.h"
#include "game/gameplay/characters/characters.h"

namespace game {
namespace {

constexpr float kPopInDuration = 0.3f;
constexpr float kPopInStagger = 0.1f;
constexpr float kFlipDuration = 0.25f;

}  // namespace

void UIPanelSpawner::OnEnable() {
  const LevelData& level = levelController->LevelInPlay();
  if (level.bonusLevel) return Host().SetActive(false);
  count = level.totalthieves;
  Characters::OnThiefKilledEvent.Add(this, &UIPanelSpawner::OnThiefKilled);
}

void UIPanelSpawner::OnDisable() {
  Characters::OnThiefKilledEvent.Remove(this, &UIPanelSpawner::OnThiefKilled);
}

Tween UIPanelSpawner::PopIn(Object& icon, float duration) {
  icon.SetLocalScale(kZero);
  return Tweens().Scale(icon, kOne, duration).With(Ease::OutBack);
}

void UIPanelSpawner::RefreshUI() {
  currentSwapIndex = 0;
  for (const auto& icon : container->Children()) Destroy(*icon);
  // With a stagger of 0.1 the first icon pops in at once and the fourth after 0.3 seconds.
  for (int i = 0; i < count; ++i)
    PopIn(Instantiate(defaultIconSource, container), kPopInDuration).Delay(i * kPopInStagger);
}

void UIPanelSpawner::SwapNext() {
  if (currentSwapIndex >= container->ChildCount()) return;
  // Advanced before the tween starts, so a second kill during the flip takes the next icon, not
  // the same one.
  const int place = currentSwapIndex++;
  const Ref<Object> icon = container->Child(place);
  Tweens().Scale(icon, kZero, kFlipDuration).With(Ease::InBack).OnComplete([this, icon, place] {
    Destroy(icon);
    Object& caught = Instantiate(swappedIconSource, container);
    caught.SetSiblingIndex(place);
    PopIn(caught, kFlipDuration);
  });
}

}  // namespace game
