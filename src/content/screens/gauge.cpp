#include "content/screens/panels.h"
#include "game/ui/multiplyer.h"

namespace content {
namespace {

using game::Multiplyer;

constexpr float kReach = 380;
constexpr float kDialHeight = 72;

/// Drawn over the wider zones, so that only their ends show.
void AddZone(Object& dial, float reach, float innerReach, Color color, const std::string& factor) {
  AddPanel(dial, "Zone", At(kMiddle, {}, {2 * reach, kDialHeight}), color,
           reach == kReach ? kDialHeight / 2 : 0);
  const auto addFactor = [&](float x) {
    AddLabel(dial, "Factor", At(kMiddle, {x, 2}, {120, 70}), factor, 50);
  };
  if (innerReach == 0) return addFactor(0);
  addFactor((reach + innerReach) / 2);
  addFactor(-(reach + innerReach) / 2);
}

}  // namespace

Object& AddGauge(const GameScene& scene, Object& parent, const Place& place) {
  Object& gauge = AddRect(parent, "Gauge", place);
  Object& dial =
      AddPanel(gauge, "Dial", At(kMiddle, {}, Vec2(2 * kReach, kDialHeight) + 18.0f), kInk, 45).Host();
  AddZone(dial, kReach, Multiplyer::kTimesThreeReach, kNeutral, "x2");
  AddZone(dial, Multiplyer::kTimesThreeReach, Multiplyer::kTimesFiveReach, kGo, "x3");
  AddZone(dial, Multiplyer::kTimesFiveReach, 0, kReward, "x5");

  const float sweep = kReach - 40;
  Object& needle = AddImage(gauge, "Needle", At(kMiddle, {-sweep, 50}, {52, 52}), "needle").Host();
  Bob(needle, {2 * sweep, 0}, 1.1f);

  // Worded as a boast, not an offer: the amount is never paid.
  AddLabel(gauge, "Caption", At(kMiddle, {-100, -84}, {440, 60}), "Loot recovered:", 46, kScan).align =
      Label::Align::Right;
  auto& multiplier = gauge.Add<Multiplyer>();
  multiplier.levelController = scene.levelController;
  multiplier.NeedleTransforms = needle;
  multiplier.RewardCoins = AddLabel(gauge, "Amount", At(kMiddle, {240, -84}, {200, 60}), {}, 46, kScan);
  multiplier.RewardCoins->align = Label::Align::Left;
  return gauge;
}

}  // namespace content
