/*
 * Reads clips from data and samples their curves at run time. `ReadTracks` turns each field into a
 * channel index and a list of keys whose slopes `Smooth` works out in advance, so `Sample` has
 * only to find a segment and evaluate a cubic on it. Key times are shares of the clip's length,
 * strictly rising from 0; the slope division and the search in `Sample` both depend on that.
 */
#include "engine/animation/animation_clip.h"

#include "engine/base/data.h"

namespace engine {
namespace {

using Key = AnimationTrack::Key;
using Kind = AnimationChannel::Kind;

constexpr char kBothSides = '*';
constexpr char kAlternating = '~';

Vec3 SlopeBetween(const Key& from, const Key& to) { return (to.value - from.value) / (to.at - from.at); }

/// Level wherever the curve turns back or rests.
Vec3 Blended(Vec3 before, Vec3 after) {
  Vec3 slope;
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // The harmonic mean leans towards the flatter side, which prevents overshoot: slopes 1 and 3
    // give 2 * 3 / 4 = 1.5. Testing the product also keeps opposite or zero slopes out of the
    // division.
    if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return slope;
}

void Smooth(std::vector<Key>& keys, bool loops) {
  if (keys.size() < 2) return;
  // A loop has to come back to its first value, so a closing key is added unless one already
  // stands at 1.
  if (loops && keys.back().at < 1) keys.push_back({1, keys.front().value});
  const std::size_t last = keys.size() - 1;
  for (std::size_t i = 1; i < last; ++i) {
    keys[i].slope = Blended(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
  }
  if (!loops) return;
  keys[0].slope = keys[last].slope =
      Blended(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
}

Key ReadKey(const Data& data, float evenlySpacedAt) {
  const auto items = data.Items();
  if (items.size() != 4) return {evenlySpacedAt, data.As<Vec3>()};
  return {items[0].InRange(0.0f, 1.0f), {items[1].As<float>(), items[2].As<float>(), items[3].As<float>()}};
}

std::vector<Key> ReadKeys(const Data& data, bool loops) {
  if (data.IsNumber()) return {{0, Vec3(data.As<float>())}};
  const auto items = data.Items();
  if (items.empty()) data.Fail("has no keys");
  if (items[0].IsNumber()) return {{0, data.As<Vec3>()}};
  // A loop needs one more gap, for the way back to the first key: four keys fall at 0, 0.25, 0.5
  // and 0.75, but at 0, 1/3, 2/3 and 1 when played once. The minimum of 1 covers a lone key.
  const float gaps = std::max<float>(1, loops ? items.size() : items.size() - 1);
  std::vector<Key> keys;
  for (const Data& item : items) {
    const Key key = ReadKey(item, keys.size() / gaps);
    if (keys.empty() ? key.at != 0 : key.at <= keys.back().at) item.Fail("must run upwards from time 0");
    keys.push_back(key);
  }
  Smooth(keys, loops);
  return keys;
}

AnimationChannel ReadChannel(const Data& field) {
  const std::string_view name = field.Key();
  const std::size_t dot = name.find('.');
  const std::string target(name.substr(0, dot));
  if (target.empty()) field.Fail("names no object");
  if (dot == name.npos) return {target, Kind::Turn};
  if (name.substr(dot) == ".move") return {target, Kind::Move};
  if (name.substr(dot) == ".scale") return {target, Kind::Scale};
  field.Fail("must end in .move, .scale or nothing");
}

int IndexOf(const AnimationChannel& channel, std::vector<AnimationChannel>& channels) {
  const std::size_t index = std::ranges::find(channels, channel) - channels.begin();
  if (index == channels.size()) channels.push_back(channel);
  return static_cast<int>(index);
}

void Mirror(AnimationTrack& track, Kind kind) {
  // Slopes change sign with the values, so the curve is reflected as a whole. A turn of (10, 20,
  // 30) becomes (10, -20, -30).
  const Vec3 signs = kind == Kind::Turn ? Vec3(1, -1, -1) : kind == Kind::Move ? Vec3(-1, 1, 1) : kOne;
  for (Key& key : track.keys) key = {key.at, key.value * signs, key.slope * signs};
}

}  // namespace

Vec3 AnimationTrack::Sample(float time) const {
  if (keys.size() == 1) return keys[0].value;
  float at = time / seconds + lead;
  if (loops) at -= std::floor(at);
  if (at >= keys.back().at) return keys.back().value;
  const Key* to = &keys[1];
  while (to->at < at) ++to;
  const Key* from = to - 1;
  const float span = to->at - from->at;
  const float t = (at - from->at) / span, left = 1 - t;
  // Cubic Hermite form. Slopes are per share of the clip, so they are scaled by the width of the
  // segment.
  return Lerp(from->value, to->value, t * t * (3 - 2 * t)) +
         (from->slope * left - to->slope * t) * (t * left * span);
}

void AnimationClip::Set(AnimationTrack track) {
  std::erase_if(tracks, [&](const AnimationTrack& old) { return old.channel == track.channel; });
  tracks.push_back(std::move(track));
}

void ReadTracks(const Data& data, AnimationClip& clip, std::vector<AnimationChannel>& channels) {
  const bool loops = !data.Find("once");
  clip.seconds = data.Get(loops ? "loop" : "once", clip.seconds, 0.01f, 600.0f);
  for (const Data& field : data.Fields()) {
    if (field.Key() == "loop" || field.Key() == "once" || field.Key() == "like") continue;
    AnimationChannel channel = ReadChannel(field);
    AnimationTrack track{.seconds = clip.seconds, .loops = loops, .keys = ReadKeys(field, loops)};
    // A reference into the channel's own name: writing to it turns "arm*" into "armR" and then
    // "armL". The right side is stored before `Mirror` changes the track for the left.
    char& side = channel.target.back();
    if (const char mark = side; mark == kBothSides || mark == kAlternating) {
      side = 'R';
      track.channel = IndexOf(channel, channels);
      clip.Set(track);
      side = 'L';
      Mirror(track, channel.kind);
      if (mark == kAlternating) track.lead = 0.5f;
    }
    track.channel = IndexOf(channel, channels);
    clip.Set(std::move(track));
  }
}

}  // namespace engine
