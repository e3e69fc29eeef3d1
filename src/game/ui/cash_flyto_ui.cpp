/*
 * Takes coins from a pool on enabling, lets them lie for a random moment and flies them to the
 * panel. The cash is credited when the last coin lands, and the text then counts up and pulses. A
 * coin moves from `coinPool` to `activeCoins`, then belongs to its flight, which puts it back in
 * the pool.
 */
#include "game/ui/cash_flyto_ui.h"

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/ui/label.h"
#include "game/core/level_controller.h"
#include "game/ui/cash_displays.h"

namespace game {
namespace {

constexpr float kCountDuration = 0.4f;
constexpr float kPulseScale = 1.25f;
constexpr float kHalfPulseDuration = 0.15f;

}  // namespace

void CashFlytoUI::OnCreate() {
  // Without these references, or with a level outside the list, the pool stays empty, so no coin
  // flies and nothing is paid.
  if (!coinSource || !targetPanel || !mainCamera || !uiCamera || !cashTextUI) return;
  const auto& levels = LevelController::Instance->levels;
  const int level = PlayerPrefsController::GetCurrentLevel();
  if (level < 0 || level >= std::ssize(levels)) return;
  rewardCash = levels[level].levelThiefCash;
  for (int i = 0; i < poolSize; ++i) coinPool.push_back(InstantiateInactive(coinSource, Host()));
}

void CashFlytoUI::TriggerCoinBurst() {
  // Coins that were switched off before they flew would be lost to the pool, and no later burst could pay.
  for (const Ref<Object> coin : std::exchange(activeCoins, {})) ReturnToPool(coin);
  completedCoins = 0;
  // With fewer coins than `coinVisualCount`, the landing count would stop short of the one that
  // pays.
  while (std::ssize(activeCoins) < coinVisualCount && !coinPool.empty())
    activeCoins.push_back(GetPooledCoin());
  Start(FlyAllCoinsAfterDelay());
}

Ref<Object> CashFlytoUI::GetPooledCoin() {
  const Ref<Object> coin = coinPool.front();
  coinPool.pop_front();
  coin->SetActive(true);
  return coin;
}

void CashFlytoUI::ReturnToPool(Ref<Object> coin) {
  coin->SetActive(false);
  coinPool.push_back(coin);
}

Routine CashFlytoUI::FlyAllCoinsAfterDelay() {
  co_await Seconds(Random().Range(0, groundDelay));
  // The list is emptied as the coins take off, so the next burst does not return flying coins to
  // the pool.
  for (const Ref<Object> coin : std::exchange(activeCoins, {})) FlyCoinToUI(coin);
}

void CashFlytoUI::FlyCoinToUI(Ref<Object> coin) {
  const Vec3 start = coin->Position();
  const Vec2 screenPoint = uiCamera->WorldToScreen(targetPanel->Position());
  const Vec3 target = mainCamera->ScreenToWorld({screenPoint, targetDepthFromCamera});
  // From height 0 to height 2 with a curve of 1.5, the middle point lies at 2.5.
  const Vec3 middle = Lerp(start, target, 0.5f) + kUp * curveHeight;
  Tweens().Path(coin, {start, middle, target}, moveDuration).With(Ease::InCubic).OnComplete([this, coin] {
    ReturnToPool(coin);
    if (++completedCoins == coinVisualCount) HandleFinalCashAdd();
  });
}

void CashFlytoUI::HandleFinalCashAdd() {
  CountCashUp(Tweens(), cashTextUI, CashManager::Credit(rewardCash), kCountDuration).With(Ease::OutExpo);
  Object& text = cashTextUI->Host();
  // An earlier pulse would fight this one over the scale.
  KillTweensOf(text);
  Tweens()
      .NewSequence()
      .Append(Tweens().Scale(text, kOne * kPulseScale, kHalfPulseDuration))
      .Append(Tweens().Scale(text, kOne, kHalfPulseDuration));
}

}  // namespace game
