/*
 * Credits the reward at once and then plays it: pooled objects leave the given position one after
 * another, fly to the counter and go back to the pool. Each landing makes the counter jump, and
 * the last one counts the text up and allows the next burst. `isSpawning` and `arrivals` are
 * shared by the whole burst, so one burst runs at a time.
 */
#include "game/ui/burst_to_ui.h"

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/ui/label.h"
#include "game/audio/audio_controller.h"
#include "game/core/level_controller.h"
#include "game/ui/cash_displays.h"

namespace game {
namespace {

constexpr float kStartScale = 5;
constexpr float kEndScale = 0.7f;
constexpr Vec3 kTextPunch{0.2f, 0.2f, 0};
constexpr float kTextPunchDuration = 0.3f;

}  // namespace

void BurstToUI::OnFirstFrame() {
  originalUIScale = targetUIRect->LocalScale();
  InitializePool();
  rewardCash = levelController->LevelInPlay().levelThiefCash;
}

void BurstToUI::InitializePool() {
  for (int i = 0; i < poolSize; ++i) objectPool.push_back(InstantiateInactive(floatingObjectSource));
}

Ref<Object> BurstToUI::GetPooledObject() {
  if (objectPool.empty()) return {};
  const Ref<Object> obj = objectPool.front();
  objectPool.pop_front();
  obj->SetActive(true);
  return obj;
}

void BurstToUI::ReturnToPool(Ref<Object> obj) {
  obj->SetActive(false);
  objectPool.push_back(obj);
}

void BurstToUI::SpawnBurstToUI(Vec3 worldOrigin) {
  if (!IsActiveAndEnabled() || isSpawning) return;
  // The credit is an argument, so the cash is paid before the routine starts and does not depend
  // on the flight.
  Start(Burst(worldOrigin, CashManager::Credit(rewardCash)));
}

Routine BurstToUI::Burst(Vec3 worldOrigin, CashManager::Gain gain) {
  isSpawning = true;
  if (startDelay > 0) co_await Seconds(startDelay);
  arrivals = 0;
  for (int i = 0; i < burstCount; ++i) {
    const Vec2 offset = Vec2(Random().InsideUnitSphere()) * spawnRadius;
    SpawnSingleObject(worldOrigin + Vec3(offset, 0), [this, gain] {
      // With 10 objects, 0.05 s apart and 0.8 s in flight, the tenth lands about 1.25 s after the
      // first has left.
      if (++arrivals != burstCount) return;
      AnimateCounterText(gain);
      isSpawning = false;
    });
    co_await Seconds(objectSpawnDelay);
  }
}

void BurstToUI::SpawnSingleObject(Vec3 spawnPos, std::function<void()> onComplete) {
  const Ref<Object> obj = GetPooledObject();
  // An object left out here never counts as arrived, which is why the pool must cover
  // `burstCount`.
  if (!obj) return;
  obj->SetPosition(spawnPos);
  obj->SetRotation(Random().Rotation());
  obj->SetLocalScale(kOne * kStartScale);
  Tweens().Scale(obj, kOne * kEndScale, flyDuration).With(Ease::InBack);
  Tweens()
      .Move(obj, GetTargetWorldPosition(*targetUIRect), flyDuration)
      .With(Ease::InOutQuad)
      .OnComplete([this, obj, onComplete] {
        AnimateUIRect();
        ReturnToPool(obj);
        onComplete();
      });
}

Vec3 BurstToUI::GetTargetWorldPosition(const Object& uiElement) const {
  // Goes through screen coordinates, so that the flight through the main camera's world ends where
  // the UI camera shows the counter.
  return mainCamera->ScreenPointToRay(uiCamera->WorldToScreen(uiElement.Position())).At(targetDepth);
}

void BurstToUI::AnimateUIRect() {
  if (!targetUIRect) return;
  const auto punchAfresh = [this](Object& target, Vec3 restScale, Vec3 punch, float duration) {
    // Landings can come faster than a punch ends, so each starts from the rest scale; otherwise
    // the size would drift.
    KillTweensOf(target);
    target.SetLocalScale(restScale);
    Tweens().PunchScale(target, punch, duration);
  };
  punchAfresh(*targetUIRect, originalUIScale, uiPunchScale, uiPunchDuration);
  if (!punchTextToo || !counterText) return;
  punchAfresh(counterText->Host(), kOne, kTextPunch, kTextPunchDuration);
  AudioController::Instance->PlaySound(SoundEffect::CashCounterMeta);
}

void BurstToUI::AnimateCounterText(CashManager::Gain gain) {
  CountCashUp(Tweens(), counterText, gain, countDuration);
}

}  // namespace game
