/*
 * Plays poses and signals along one timeline. `Play` rewinds and records where the objects stand;
 * each `Advance` then moves the time, poses the tracks, calls the signals that are due and deals
 * with the end. `nextSignal` is a cursor into the signals, which works only because they are kept
 * sorted by time.
 */
#include "engine/animation/director.h"

#include "engine/scene/roster.h"

namespace engine {

void Director::AddPoseTrack(Ref<Object> object, std::vector<PoseKey> keys) {
  tracks.push_back({object, std::move(keys), {}});
}

void Director::AddActivation(float at, Ref<Object> object, bool on) {
  AddSignal(at, {object, [object, on] { object->SetActive(on); }});
}

void Director::AddSignal(float at, Callback<> signal) {
  // Inserting after equal times makes signals of the same moment fire in the order in which they
  // were added.
  signals.insert(std::ranges::upper_bound(signals, at, {}, &Signal::time), {at, std::move(signal)});
}

void Director::Clear() {
  tracks.clear();
  signals.clear();
  duration = 0;
}

void Director::Play() {
  if (playing || !IsActiveAndEnabled()) return;
  RebuildGraph();
  playing = true;
  for (PoseTrack& track : tracks) {
    if (const Object* object = track.object.Get()) {
      track.start = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
    }
  }
  played.Raise(this);
}

void Director::Stop() {
  if (std::exchange(playing, false)) stopped.Raise(this);
}

void Director::RebuildGraph() {
  time = 0;
  nextSignal = 0;
  playing = false;
  startPending = false;
}

void Director::OnEnable() {
  Roster<Director>::Join(this);
  startPending = playOnEnable && !playing;
}

void Director::OnDisable() {
  Roster<Director>::Leave(this);
  RebuildGraph();
}

void Director::Advance() {
  if (startPending) Play();
  if (!playing) return;
  const float reached = time + speed * Time::Delta();
  time = std::min(reached, duration);
  for (const PoseTrack& track : tracks) Show(track);
  // A callback may stop or rewind the director, so `playing` is tested again each time and the
  // cursor moves on before the call.
  while (playing && nextSignal < signals.size() && signals[nextSignal].time <= time)
    signals[nextSignal++].callback();
  if (time < duration) return;
  if (wrapMode == WrapMode::None) Stop();
  if (wrapMode == WrapMode::Loop) {
    // The overshoot carries into the next round: with a duration of 2, reaching 2.05 continues
    // from 0.05.
    time = reached - duration;
    nextSignal = 0;
  }
}

void Director::Show(const PoseTrack& track) const {
  if (!track.object) return;
  Pose from = track.start;
  float fromTime = 0;
  // Replays the keys from the start, so `from` gathers what each passed key set. With keys at 1
  // and 3, time 2 applies the first fully and the second at an uneased 0.5. A key already reached
  // skips the division, which allows one at time 0.
  for (const PoseKey& key : track.keys) {
    const float t = time >= key.time ? 1 : Eased(key.ease, (time - fromTime) / (key.time - fromTime));
    if (key.position) track.object->SetLocalPosition(from.position = Lerp(from.position, *key.position, t));
    if (key.rotation) track.object->SetLocalRotation(from.rotation = Slerp(from.rotation, *key.rotation, t));
    if (key.scale) track.object->SetLocalScale(from.scale = Lerp(from.scale, *key.scale, t));
    if (time < key.time) break;
    fromTime = key.time;
  }
}

void AdvanceDirectors() {
  Roster<Director>::ForEach([](Director& director) { director.Advance(); });
}

}  // namespace engine
