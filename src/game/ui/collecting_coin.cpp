/*
 * Throws a burst of coins around a point, then flies them one after another into the balance,
 * whose text steps up with each landing. One routine clears leftovers, spawns, waits and launches;
 * every flight is a routine of its own, and the shared `_activeCoinMovers` tells the launcher when
 * the last has ended. `_coins` outlives a run, so the next one can destroy what a cut-off run
 * left.
 */
#include "game/ui/collecting_coin.h"

#include <cmath>

#include "engine/base/random.h"
#include "game/audio/audio_controller.h"
#include "game/ui/ui_controller.h"

namespace game {
namespace {

constexpr float kWaitBeforeFlight = 0.3f;
constexpr int kReactionVibrato = 1;

/// Calls `last` when `routine` has ended, even by an error.
Routine Finally(Routine routine, Callback<> last) {
  try {
    co_await routine;
  } catch (...) {
    last();
    throw;
  }
  // Stands outside the `try`, so an error thrown by `last` itself cannot call it twice.
  last();
}

/// The balance that is shown once `landed` of `count` coins are in.
int RunningValue(int startValue, int endValue, int landed, int count) {
  // The last coin skips the float sum, which is inexact for large balances. From 100 to 200 with
  // 15 coins, the first shows 107: 100 / 15 is 6.67, rounded to 7.
  if (landed == count) return endValue;
  const float share = static_cast<float>(landed) / count;
  // Widened first, since the difference of two ints can overflow an int.
  const auto total = static_cast<float>(std::int64_t{endValue} - startValue);
  return static_cast<int>(startValue + std::llrint(share * total));
}

}  // namespace

void CollectingCoin::AnimateCoinCollection(int startValue, int endValue, Callback<> onComplete) {
  StopAllRoutines();
  _coinReactionTween.Kill();
  Start(Finally(CollectCoinsRoutine(startValue, endValue), std::move(onComplete)));
}

Routine CollectingCoin::CollectCoinsRoutine(int startValue, int endValue) {
  CleanupOldCoins();
  co_await SpawnCoinsRoutine();
  co_await MoveAllCoinsToTargetRoutine(startValue, endValue);
}

void CollectingCoin::CleanupOldCoins() {
  for (const Ref<Object> coin : std::exchange(_coins, {})) {
    if (!coin) continue;
    KillTweensOf(coin);
    Destroy(coin);
  }
}

Routine CollectingCoin::SpawnCoinsRoutine() {
  AudioController::Instance->PlaySound(SoundEffect::CashFlow);
  for (int i = 0; i < coinAmount; ++i) {
    Object& coin = Instantiate(coinSource, coinParent);
    const Vec2 offset{Random().Range(-spread, spread), Random().Range(-spread, spread)};
    coin.SetLocalPosition({Vec2(spawnLocation->LocalPosition()) + offset, 0});
    _coins.push_back(coin);
    Tweens().PunchPosition(coin, kUp * burstPunchStrength, burstDuration, burstVibrato).With(Ease::OutQuad);
  }
  co_await Seconds(kWaitBeforeFlight);
}

Routine CollectingCoin::MoveAllCoinsToTargetRoutine(int startValue, int endValue) {
  const auto count = static_cast<int>(_coins.size());
  _activeCoinMovers = count;
  for (int i = 0; i < count; ++i) {
    // Coins leave in order and fly equally long, so a value fixed at launch suits the order of
    // landing.
    const int value = RunningValue(startValue, endValue, i + 1, count);
    // A flight that fails must still count down, or the wait below would never end.
    Start(Finally(MoveSingleCoinRoutine(_coins[i], value), {this, [this] { --_activeCoinMovers; }}));
    co_await Seconds(staggerDelay);
  }
  while (_activeCoinMovers > 0) co_await NextFrame();
}

Routine CollectingCoin::MoveSingleCoinRoutine(Ref<Object> coin, int value) {
  if (!coin) co_return;
  co_await Tweens().Move(coin, endPosition->Position(), collectionDuration).With(Ease::InOutQuad);
  uIController->SetLevelCompleteCashText(value);
  ReactToCollection();
  Destroy(coin);
}

void CollectingCoin::ReactToCollection() {
  // By default coins land 0.03 s apart but a punch lasts 0.2 s; finishing the old one first keeps
  // the punches from building on a half-scaled target.
  _coinReactionTween.Complete();
  _coinReactionTween =
      Tweens()
          .PunchScale(endPosition, kOne * reactionPunchScale, reactionDuration, kReactionVibrato)
          .With(Ease::OutQuad);
}

}  // namespace game
