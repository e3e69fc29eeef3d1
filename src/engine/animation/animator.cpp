/*
 * Runs a shared controller's state machine for one object and writes the resulting pose.
 * `AdvanceAnimators` drives each frame: take at most one transition, move the state's clock and
 * the fade, then `Show` the blend. `bindings`, `pose` and the controller's channels are parallel,
 * so a track's channel number indexes all three. `OnCreate` must fill the bindings before
 * `OnEnable` shows the first state.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/animator_controller.h"
#include "engine/base/assets.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

using Kind = AnimationChannel::Kind;

constexpr std::string_view kOwnObject = "self";
// No plausible pose equals this, so the first `Show` does not mistake a channel for one already
// written.
constexpr Vec3 kNothingShown{1e9f, 0, 0};
constexpr float kChangeOfClipFade = 0.2f;

Vec3 RestOf(const Object& target, Kind kind) {
  if (kind == Kind::Move) return target.LocalPosition();
  if (kind == Kind::Scale) return target.LocalScale();
  const Vec3 angles = target.LocalEuler();
  return {SignedAngle(angles.x), SignedAngle(angles.y), SignedAngle(angles.z)};
}

/// A turn replaces the resting one, a move adds to it and a scale multiplies it.
Vec3 Combined(Kind kind, Vec3 rest, Vec3 value) {
  return kind == Kind::Turn ? value : kind == Kind::Move ? rest + value : rest * value;
}

void Apply(Object& target, Kind kind, Vec3 value) {
  if (kind == Kind::Turn) target.SetLocalEuler(value);
  if (kind == Kind::Move) target.SetLocalPosition(value);
  if (kind == Kind::Scale) target.SetLocalScale(value);
}

}  // namespace

Animator::Animator(std::string_view name)
    : controller(AnimatorController::Load(name)),
      parameters(controller->parameters.size()),
      pose(controller->channels.size()) {
  // Copied so that `SetClips` changes this animator alone. The pointers lead into the controller,
  // which `controller` keeps alive.
  for (const auto& each : controller->states) clipsByState.push_back(each.clips);
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (const int index = controller->FindParameter(parameter); index >= 0) parameters[index] = value;
}

bool Animator::GetBool(std::string_view parameter) const {
  const int index = controller->FindParameter(parameter);
  return index >= 0 && parameters[index] > 0;
}

std::string_view Animator::StateName() const { return controller->states[state].name; }

bool Animator::HasClip(std::string_view clip) const { return controller->clips.contains(clip); }

void Animator::SetClips(std::string_view stateName, std::string_view clipNames) {
  const int index = controller->FindState(stateName);
  auto clips = controller->FindClips(clipNames);
  if (index < 0 || clips.empty()) {
    throw AssetError(fmt::format("{}: cannot play \"{}\" as \"{}\"", controller->path, clipNames, stateName));
  }
  clipsByState[index] = std::move(clips);
  // A change to the current state restarts it at once with a short fade. Before `OnCreate` there
  // is no pose to fade from, so the new list just waits.
  if (index == state && !bindings.empty()) Enter(state, kChangeOfClipFade);
}

void Animator::OnCreate() {
  for (const AnimationChannel& channel : controller->channels) {
    // An object that is not found still takes a place, which keeps the indices in line; `Show`
    // skips it.
    const Ref<Object> target = channel.target == kOwnObject ? Ref(&Host()) : Host().Find(channel.target);
    bindings.push_back({target, target ? RestOf(*target, channel.kind) : kZero, kNothingShown, kZero});
  }
}

void Animator::OnEnable() {
  Roster<Animator>::Join(this);
  Enter(0, 0);
  Show();
}

void Animator::OnDisable() { Roster<Animator>::Leave(this); }

void Animator::Advance(float seconds) {
  TakeTransition();
  const int pace = controller->states[state].pace;
  time += seconds * speed * (pace < 0 ? 1 : parameters[pace]);
  // The fade ignores `speed` and pace: at a rate of 5, a frame of 0.05 seconds adds 0.25.
  fade = std::min(1.0f, fade + seconds * fadeRate);
  Show();
}

void Animator::TakeTransition() {
  const auto holds = [this](const AnimatorController::Condition& condition) {
    return (parameters[condition.parameter] > condition.threshold) == condition.above;
  };
  for (const auto& transition : controller->transitions) {
    // A transition from any state must not lead into the state it is already in, or a condition
    // that stays true would restart it every frame. One that lists its own target in `from` may do
    // so.
    const bool leavesHere =
        transition.from.empty() ? transition.to != state : std::ranges::count(transition.from, state) > 0;
    if (!leavesHere || !std::ranges::all_of(transition.conditions, holds)) continue;
    // `time` is not wrapped, so a looping clip counts as ended from its first full pass onwards.
    // The last clip in the list sets the length.
    if (transition.atEnd && time < clipsByState[state].back()->seconds) continue;
    for (const auto& condition : transition.conditions) {
      if (controller->parameters[condition.parameter].isTrigger) parameters[condition.parameter] = 0;
    }
    return Enter(transition.to, transition.fade);
  }
}

void Animator::Enter(int newState, float fadeSeconds) {
  state = newState;
  time = 0;
  fade = fadeSeconds > 0 ? 0 : 1;
  fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
  // A fade begins at the values last shown, even halfway through another fade, so an interruption
  // does not jump.
  for (Binding& binding : bindings) binding.fadeFrom = binding.shown;
}

void Animator::Show() {
  const auto& channels = controller->channels;
  // Channels that the state's clips leave alone return to rest instead of keeping the previous
  // state's pose.
  for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = bindings[i].rest;
  for (const AnimationClip* clip : clipsByState[state]) {
    for (const AnimationTrack& track : clip->tracks) {
      const Vec3 value = track.Sample(track.loops ? time + phase : time);
      pose[track.channel] = Combined(channels[track.channel].kind, bindings[track.channel].rest, value);
    }
  }
  const float weight = fade * fade * (3 - 2 * fade);
  for (std::size_t i = 0; i < pose.size(); ++i) {
    Binding& binding = bindings[i];
    const Vec3 value = fade < 1 ? Lerp(binding.fadeFrom, pose[i], weight) : pose[i];
    if (value == binding.shown) continue;
    binding.shown = value;
    if (Object* target = binding.target.Get()) Apply(*target, channels[i].kind, value);
  }
}

void AdvanceAnimators() {
  for (Animator* animator : Roster<Animator>::All()) {
    if (const float seconds = Time::Delta(animator->clock); seconds > 0) animator->Advance(seconds);
  }
}

}  // namespace engine
