#include <fmt/format.h>

#include "content/meta/parts.h"
#include "content/meta/plans.h"
#include "content/meta/scenery.h"
#include "content/people/people.h"
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/clock.h"
#include "game/core/level_controller.h"
#include "game/meta/plane_handler.h"
#include "game/meta/plane_manager.h"

namespace content {
namespace {

using game::PlaneHandler;
using game::PlaneManager;

// The road winds along z in quarter circles, one to a plane, as assets/models/map/road.json draws them.
constexpr float kRoadRadius = 6;
constexpr float kHalfStretch = 4.243f;
constexpr float kStopAngle = 22.5f;
constexpr float kPlaneOffset = 3.2f;
constexpr float kPlaneTop = -0.11f;
constexpr float kHopTime = 0.5f;

/// 1 for a plane right of the road, -1 for one on its left.
float SideOf(int plane) { return plane % 2 == 0 ? 1 : -1; }

Vec3 StretchCenter(int plane) { return kForward * (2 * kHalfStretch * plane); }

/// The gold discs are numbered along the whole road, four to a plane; disc 0 is in the first one's middle.
Vec3 DiscPosition(int disc) {
  const int plane = (disc + 2) / 4;
  const float angle = glm::radians((disc - 4 * plane) * kStopAngle);
  const float across = kRoadRadius * std::cos(angle) - kHalfStretch;
  return StretchCenter(plane) + Vec3(SideOf(plane) * across, 0.05f, kRoadRadius * std::sin(angle));
}

Object& AddStop(Object& map, int disc) { return map.AddChild("Stop", DiscPosition(disc)); }

void AddRoad(Object& map, int plane) {
  Object& road = map.AddChild("Road", StretchCenter(plane));
  road.SetLocalEuler({0, SideOf(plane) > 0 ? 0 : 180, 0});
  AddModel(road, LoadModel("map/road"));
}

Object& AddLandmark(Object& parent, const LandmarkPlan& plan, float side) {
  Object& object = parent.AddChild("Landmark", {side * plan.position.x, kPlaneTop, plan.position.y});
  object.SetLocalEuler({0, side * plan.yaw, 0});
  object.SetLocalScale(kOne * plan.scale);
  return object;
}

void AddLockedLook(PlaneHandler& plane, const PlanePlan& plan, float side) {
  const auto gray = std::make_shared<Material>();
  gray->saturation = 0;
  gray->SetColor(PropertyId::BaseColor, Color::Hex(0xCDD3E8));
  plane.GrayBase = plane.Host().AddChild("GrayBase");
  AddModel(*plane.GrayBase, LoadModel("map/plane", plan.colors)).material = gray;
  // As one part, so that the colours are in by the time the token arrives.
  Object& landmarks = plane.Host().AddChild("GrayLandmarks");
  for (const LandmarkPlan& part : plan.parts) {
    AddModel(AddLandmark(landmarks, part, side), LoadModel(part.model)).material = gray;
  }
  plane.grayObjects = {landmarks};
}

void AddUnlockedLook(PlaneHandler& plane, const PlanePlan& plan, float side) {
  plane.ColorBase = plane.Host().AddChild("ColorBase");
  plane.ColorBase->SetActive(false);
  AddModel(*plane.ColorBase, LoadModel("map/plane", plan.colors));
  for (const LandmarkPlan& part : plan.parts) {
    Object& landmark = AddLandmark(plane.Host(), part, side);
    landmark.SetActive(false);
    AddLivingModel(landmark, LoadModel(part.model));
    plane.colorObjects.push_back(landmark);
  }
}

PlaneHandler& AddPlane(Object& map, const PlanePlan& plan, int index) {
  const float side = SideOf(index);
  auto& plane =
      map.AddChild(plan.name, StretchCenter(index) + kRight * side * kPlaneOffset).Add<PlaneHandler>();
  plane.IndexNumber = std::to_string(index + 1);
  plane.popInTime = 0.4f;
  plane.unlockParticles = AddConfetti(plane.Host(), kUp * 2.0f, 6);
  AddLockedLook(plane, plan, side);
  AddUnlockedLook(plane, plan, side);
  AddRoad(map, index);
  return plane;
}

/// The token rests in the middle of each plane. The last has no stops: its middle is the end point.
void AddRoute(Object& map, PlaneManager& manager) {
  const int last = static_cast<int>(manager.planes.size()) - 1;
  for (int plane = 0; plane < last; ++plane) {
    for (int disc = std::max(4 * plane - 3, -1); disc <= 4 * plane; ++disc) {
      manager.planes[plane]->characterTargets.push_back(AddStop(map, disc));
    }
  }
  manager.endPoint = AddStop(map, 4 * last);
  // A finished map has no saved stop to start from, and the whole road would be a long way to hop.
  manager.startingPoint = AddStop(map, manager.planes.back()->LoadState() ? 4 * (last - 1) : -2);
  manager.lookAtTarget = map.AddChild("Audience", kForward * -500.0f);
  AddModel(map.AddChild("Gate", DiscPosition(-2) + Vec3(-1, -0.05f, -1.2f)), LoadModel("map/gate"));
}

void AddToken(Object& map, PlaneManager& manager) {
  manager.character = map.AddChild("Token");
  BuildDetective(*manager.character).root->SetLocalScale(kOne * 1.5f);
  manager.hopHeight = 1.1f;
  manager.hopDuration = kHopTime;
  // One hop from each disc to the next.
  manager.moveSpeed = Distance(DiscPosition(0), DiscPosition(1)) / kHopTime;
  manager.checkpointHopHeight = 0.7f;
  manager.checkpointHopDuration = 0.5f;
  manager.checkpointRotateAngle = 14;
}

/// Glides after the token, leaning towards the plane that it is on.
class TokenFollower : public Component {
 public:
  explicit TokenFollower(Ref<Object> token) : token(token) { order.firstFrame = 1; }

 private:
  void OnFirstFrame() override { Host().SetLocalPosition(Wanted()); }
  void OnLateFrame() override {
    Host().SetLocalPosition(Lerp(Wanted(), Host().LocalPosition(), std::exp(-3 * Time::Delta())));
  }
  Vec3 Wanted() const { return token->LocalPosition() * Vec3(1.1f, 0, 1); }

  Ref<Object> token;
};

/// The plane that this visit unlocks, or the last.
int Destination(const PlaneManager& manager) {
  int index = 0;
  while (index + 1 < std::ssize(manager.planes) && manager.planes[index]->LoadState()) ++index;
  return index;
}

/// Keeps time with the unlock: its sounds, then the way on.
void AddUnlockCues(Object& panel, const PlaneHandler& plane, Ref<Object> wayOn) {
  const int pops = plane.LoadState() ? 0 : static_cast<int>(plane.colorObjects.size());
  WhileShown(panel, [=, popTime = plane.popInTime](TweenMaker tweens, Ref<Object>) {
    const Sequence cues = tweens.NewSequence().AppendInterval(PlaneManager::kUnlockDelay);
    cues.AppendCallback([] { PlaySound(game::SoundEffect::GunUnlock); }).AppendInterval(popTime);
    for (int i = 0; i < pops; ++i) {
      cues.AppendCallback([] { PlaySound(game::SoundEffect::ButtonClickpop); }).AppendInterval(popTime);
    }
    return cues.AppendCallback([wayOn] {
      PlaySound(game::SoundEffect::LevelComplete);
      wayOn->SetActive(true);
    });
  });
}

void AddMapPanel(Object& map, const PlaneManager& manager, game::LevelController& levels) {
  Object& canvas = AddCanvas(map, "Canvas", kScreensSortOrder).Host();
  canvas.SetPosition(kZero);
  Object& panel = AddScreen(canvas, "MapPanel", kClear);
  panel.SetActive(true);

  const int index = Destination(manager);
  const PlaneHandler& plane = *manager.planes[index];
  PopInWhenShown(AddRibbon(panel, "Title", At(kTop, {0, -150}, {720, 150}), plane.Host().name), 0.3f);
  Object& counter = AddPanel(panel, "Counter", At(kTop, {0, -300}, {400, 90}), kShade, 45).Host();
  AddLabel(counter, "Position", Stretched(), fmt::format("Stop {} of {}", index + 1, manager.planes.size()),
           56);
  PopInWhenShown(counter, 0.45f);

  Object& wayOn = AddRect(panel, "Continue", kMainButton);
  wayOn.SetActive(false);
  PopInWhenShown(wayOn);
  AddTextButton(wayOn, "MapContinueButton", At(kMiddle, {}, kWideButton), "CONTINUE")
      .onClick.Add(levels, &game::LevelController::CloseProgressionLevel);
  AddUnlockCues(panel, plane, wayOn);
  AddFadeIn(panel);
}

}  // namespace

void BuildMap(Object& map, game::LevelController& levels) {
  const MapPlan plan = ReadMapPlan();
  map.Add<Lighting>().light = plan.light;
  auto& manager = map.Add<PlaneManager>();
  for (int i = 0; i < std::ssize(plan.planes); ++i)
    manager.planes.push_back(AddPlane(map, plan.planes[i], i));
  AddRoute(map, manager);
  AddToken(map, manager);
  AddSea(map, -1.3f);

  Object& follower = map.AddChild("Follower");
  follower.Add<TokenFollower>(manager.character);
  AddOverlook(follower, {0, 0, 3}, 40, 29);
  AddMapPanel(map, manager, levels);
}

}  // namespace content
