/*
 * Unlocks the planes of the map in order and walks a token along their stops. After each enabling
 * and a delay, UnlockNextPlane takes the first plane still locked, saves it and sends the token
 * off; once none is left, the token goes to the end point. A travel is one sequence of legs, each
 * saving its stop on arrival, closed by a dance that loops. LoadPlanes rebuilds the scene from
 * that saved state, and both depend on `movement` being the only travel under way.
 */
#include "game/meta/plane_manager.h"

#include <numeric>

#include "engine/base/data.h"
#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "game/meta/plane_handler.h"

namespace game {
namespace {

constexpr float kRestTurnTime = 0.4f;
constexpr float kCelebrationTurnTime = 0.25f;
constexpr float kShortestCelebrationStep = 0.01f;
constexpr float kShortestTravel = 0.001f;
constexpr float kTurnRate = 8;
constexpr int kUnsavedPlane = -1;

// An index outside the row gives its first or last entry, so saved progress still works when the
// row has become shorter: index 7 in a row of three gives entry 2.
template <class T>
Ref<T> Nearest(const std::vector<Ref<T>>& row, int index) {
  return row.empty() ? nullptr : row[std::clamp(index, 0, static_cast<int>(row.size()) - 1)];
}

std::vector<float> LegLengths(Vec3 from, const std::vector<Ref<Object>>& stops) {
  std::vector<float> lengths;
  for (const Ref<Object> stop : stops) {
    // An unset stop counts as a leg of length 0 and the next leg is measured from the last real
    // position. The lengths thus keep the same indices as the stops.
    const Vec3 to = stop ? stop->Position() : from;
    lengths.push_back(Distance(from, to));
    from = to;
  }
  return lengths;
}

}  // namespace

void PlaneManager::OnEnable() {
  DelayedCall(kUnlockDelay, [this] { UnlockNextPlane(); });
}

void PlaneManager::LoadPlanes() {
  const Ref<PlaneHandler> reached = ShowUnlockedRun();
  // The saved stop comes first, then the last stop of the last unlocked plane, then the starting
  // point.
  Ref<Object> stop = SavedStop();
  if (!stop && reached && !reached->characterTargets.empty()) stop = reached->characterTargets.back();
  if (!stop) stop = startingPoint;
  if (stop) {
    PlaceToken(*stop);
  } else {
    Log::Warning("⚠ No planes unlocked and no startingPoint assigned!");
  }
}

Ref<PlaneHandler> PlaneManager::ShowUnlockedRun() {
  Ref<PlaneHandler> last;
  for (const Ref<PlaneHandler> plane : planes) {
    if (!plane) continue;
    const bool unlocked = plane->LoadState();
    plane->SetState(unlocked, true);
    // The first locked plane has been shown gray by now; those after it are left as they are.
    if (!unlocked) break;
    last = plane;
  }
  return last;
}

Ref<Object> PlaneManager::SavedStop() const {
  const std::optional<PlayerProgress> saved = LoadProgress();
  const Ref<PlaneHandler> plane = saved ? Nearest(planes, saved->lastPlaneIndex) : nullptr;
  return plane ? Nearest(plane->characterTargets, saved->lastTargetIndex) : nullptr;
}

void PlaneManager::PlaceToken(const Object& stop) {
  character->SetPosition(stop.Position());
  if (lookAtTarget) character->LookAt(lookAtTarget->Position());
}

void PlaneManager::UnlockNextPlane() {
  for (int i = 0; i < PlaneCount(); ++i) {
    if (!planes[i] || planes[i]->LoadState()) continue;
    UnlockPlane(i);
    Log::Info("Unlocked plane: {}{}", planes[i]->planeId, planes[i]->IndexNumber);
    return;
  }
  if (endPoint) {
    MoveToEndPoint(kUnsavedPlane);
  } else {
    Log::Info("✅ All planes are already unlocked!");
  }
}

void PlaneManager::UnlockPlane(int index) {
  if (index < 0 || index >= PlaneCount() || !planes[index]) return;
  PlaneHandler& plane = *planes[index];
  plane.SetState(true, false);
  // Saved before the token sets off, so quitting on the way does not lose the unlock. The progress
  // starts at stop 0 and is rewritten at each stop reached.
  plane.SaveState(true);
  SaveProgress(index, 0);
  if (!plane.characterTargets.empty()) {
    MoveCharacterWithHops(plane.characterTargets, index);
  } else if (index == PlaneCount() - 1 && endPoint) {
    MoveToEndPoint(index);
  } else {
    TurnToRest();
  }
}

void PlaneManager::MoveToEndPoint(int planeIndex) {
  MoveCharacterWithHops({endPoint}, planeIndex);
  Log::Info("🎉 All planes unlocked! Moving to endPoint.");
}

void PlaneManager::MoveCharacterWithHops(const std::vector<Ref<Object>>& targets, int planeIndex) {
  if (targets.empty()) return;
  // The old travel must be over before the legs are measured, or it would go on moving the token
  // alongside the new one.
  FinishMovement();
  const std::vector<float> legs = LegLengths(character->Position(), targets);
  // A token already standing on its goal, such as the end point on a later enabling, neither
  // travels nor dances.
  if (std::accumulate(legs.begin(), legs.end(), 0.0f) < kShortestTravel) return;

  movement = Tweens().NewSequence();
  for (int i = 0; i < std::ssize(targets); ++i) {
    if (targets[i]) AppendLeg(targets[i]->Position(), legs[i], planeIndex, i);
  }
  if (targets.back()) {
    movement.Append(CreateCelebrationSequence());
  } else {
    movement.OnComplete([this] { TurnToRest(); });
  }
}

void PlaneManager::AppendLeg(Vec3 to, float length, int planeIndex, int stopIndex) {
  // Made after the movement, the hop is updated after it and so has the last word on the height.
  const Tween hop = Tweens()
                        .LocalMove(character, Axis::Y, hopHeight, hopDuration / 2)
                        .Relative()
                        .Loops(Tween::kForever, LoopType::Yoyo)
                        .Paused()
                        .KeepAlive();
  const Tween travel =
      Tweens().Move(character, to, length / moveSpeed).With(Ease::Linear).OnUpdate([this, to] {
        TurnTowards(to);
      });
  // The hop loops forever outside the movement, so the leg itself has to start it and, on arrival,
  // kill it. Dividing the length by moveSpeed gives long and short legs the same pace. With
  // kUnsavedPlane as the index, nothing is saved and the last real stop stays on record.
  movement.AppendCallback([hop] { hop.Restart(); })
      .Append(travel)
      .AppendCallback([this, hop, planeIndex, stopIndex] {
        hop.Kill();
        if (planeIndex >= 0) SaveProgress(planeIndex, stopIndex);
      });
}

void PlaneManager::TurnTowards(Vec3 point) {
  const Vec3 direction = Normalized(point - character->Position());
  if (direction == kZero) return;
  // Turns by a share of what is left, so it is quick at first and then eases: at 60 frames a
  // second, 8/60 or about 0.13 each frame.
  character->SetRotation(Slerp(character->Rotation(), LookRotation(direction), Time::Delta() * kTurnRate));
}

void PlaneManager::TurnToRest() {
  if (lookAtTarget) Tweens().LookAt(character, lookAtTarget->Position(), kRestTurnTime);
}

Sequence PlaneManager::CreateCelebrationSequence() {
  const Sequence celebration = Tweens().NewSequence();
  if (lookAtTarget) {
    celebration.Append(Tweens().LookAt(character, lookAtTarget->Position(), kCelebrationTurnTime));
  }
  const Vec3 angles = character->LocalEuler();
  const float ground = character->LocalPosition().y;
  // The lower bound keeps a duration of 0 from making an endless loop of steps that take no time.
  const float step = std::max(checkpointHopDuration / 2, kShortestCelebrationStep);
  const Sequence dance = Tweens().NewSequence();
  const auto appendStep = [&](float height, Ease ease, float roll) {
    dance.Append(Tweens().LocalMove(character, Axis::Y, ground + height, step).With(ease))
        .Join(Tweens().LocalRotate(character, angles + Vec3(0, 0, roll), step).With(Ease::InOutSine));
  };
  // One round is four steps: up with a roll to one side, down upright, up with a roll to the
  // other, down upright. A checkpointHopDuration of 0.4 makes each step 0.2 s and the round 0.8 s.
  for (const float roll : {checkpointRotateAngle, -checkpointRotateAngle}) {
    appendStep(checkpointHopHeight, Ease::OutQuad, roll);
    appendStep(0, Ease::InQuad, 0);
  }
  return celebration.Append(dance.Loops(Tween::kForever));
}

void PlaneManager::FinishMovement() {
  movement.Complete();
  movement.Kill();
}

void PlaneManager::ResetAllPlanes() {
  // First, since finishing a travel moves the token and saves its stops.
  FinishMovement();
  for (const Ref<PlaneHandler> plane : planes) {
    if (!plane) continue;
    plane->SaveState(false);
    plane->SetState(false, true);
  }
  if (startingPoint) PlaceToken(*startingPoint);
  // Otherwise LoadPlanes would put the token back on the stop it had reached before the reset.
  ClearProgress();
  Log::Info("🔄 All planes reset!");
}

void PlaneManager::SaveProgress(int planeIndex, int targetIndex) const {
  Prefs().SetString(ProgressKey,
                    fmt::format(R"({{"lastPlaneIndex":{},"lastTargetIndex":{}}})", planeIndex, targetIndex));
  Prefs().Flush();
}

std::optional<PlayerProgress> PlaneManager::LoadProgress() const {
  if (!Prefs().HasKey(ProgressKey)) return {};
  try {
    return Data::ReadText(Prefs().GetString(ProgressKey), ProgressKey, [](const Data& data) {
      return PlayerProgress{data.Get<int>("lastPlaneIndex"), data.Get<int>("lastTargetIndex")};
    });
  } catch (const AssetError&) {
    return {};
  }
}

void PlaneManager::ClearProgress() const { Prefs().DeleteKey(ProgressKey); }

}  // namespace game
