/*
 * Reads the cues of a cut-scene and turns them into tracks and signals on a Director. Reading
 * checks names and values and sorts the cues by time. Building then gathers the movements of each
 * object in a Moves, which becomes pose tracks, while sounds, puffs and changes of clip or clothes
 * become signals at the cue's time. The sorting matters, because Moves works out a route from
 * where the earlier cues left the object.
 */
#include "content/levels/cues.h"

#include "content/tools/effects.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/director.h"
#include "game/audio/audio_controller.h"

namespace content {
namespace {

constexpr float kCornerTurnSeconds = 0.25f;
constexpr Vec3 kPuffOffset{0, 0.9f, 0};

Ease ReadEase(const Data& data) {
  return data.OneOf<Ease>({{"smooth", Ease::InOutSine},
                           {"even", Ease::Linear},
                           {"in", Ease::InQuad},
                           {"out", Ease::OutCubic},
                           {"pop", Ease::OutBack}});
}

std::string ReadClips(const Data& field) {
  std::string clips = field.As<std::string>();
  // Looks the clips up in the controller named "person", so that a misspelt name fails while the
  // level is read and not in the middle of the scene.
  if (AnimatorController::Load("person")->FindClips(clips).empty())
    field.Fail("is nothing that a person can do");
  return clips;
}

void ReadAction(const Data& data, const Names& names, Cue& cue) {
  // Clips and disguises act on a figure, so either of them demands an actor; the other fields work
  // on props too.
  const bool needsActor = data.Find("play") || data.Find("disguised");
  cue.name = needsActor ? names.Refer(data["name"], NameKind::Actor) : names.ReferToThing(data["name"]);
  cue.route = ReadPath(data, "go");
  if (const Data* to = data.Find("to")) cue.position = ReadPoint(*to);
  if (const Data* turn = data.Find("turn")) cue.rotation = ReadTurn(*turn);
  // A route sets both position and heading, so a move or turn in the same cue would put competing
  // keys on the same tracks.
  if (!cue.route.empty() && (cue.position || cue.rotation)) data["go"].Fail("leaves no room for to or turn");
  if (const Data* scale = data.Find("scale")) cue.scale = ReadScale(*scale);
  if (const Data* shown = data.Find("show")) cue.shown = shown->As<bool>();
  if (const Data* disguised = data.Find("disguised")) cue.disguised = disguised->As<bool>();
  if (const Data* clips = data.Find("play")) cue.clips = ReadClips(*clips);
  cue.puff = data.Get("puff", false);
}

Cue ReadCue(const Data& data, const Names& names) {
  Cue cue;
  cue.time = ReadSeconds(data, "time", 0);
  cue.duration = ReadSeconds(data, "for", 0);
  if (const Data* ease = data.Find("ease")) cue.ease = ReadEase(*ease);
  if (const Data* camera = data.Find("camera")) cue.camera = ReadViewpoint(*camera);
  if (const Data* sound = data.Find("sound")) {
    cue.sound = game::SoundEffectNamed(sound->As<std::string>());
    if (!cue.sound) sound->Fail("is no sound effect");
  }
  // The fields of an action are read only if there is a name. A cue without one can still move the
  // camera or play a sound.
  if (data.Find("name")) ReadAction(data, names, cue);
  return cue;
}

/// The moves of one object, as a track for each of position, rotation and scale so that they can overlap.
class Moves {
 public:
  explicit Moves(Ref<Object> object) : object(object), reached(object->LocalPosition()) {}

  void Move(const Cue& cue, Vec3 to) {
    Add(positions, cue.time, {.time = cue.time + cue.duration, .position = to, .ease = cue.ease});
    // Kept while the tracks are built, not while they play, so that a later route is measured from
    // the end of this move.
    reached = to;
  }
  void Turn(const Cue& cue, Quat to) {
    Add(rotations, cue.time, {.time = cue.time + cue.duration, .rotation = to, .ease = cue.ease});
  }
  void Scale(const Cue& cue, Vec3 to) {
    Add(scales, cue.time, {.time = cue.time + cue.duration, .scale = to, .ease = cue.ease});
  }

  // Splits the duration among the legs by length, which keeps the pace even. From the origin to
  // (3, 0, 0) and on to (3, 0, 1) in 8 seconds, the total length is 4, so the legs take 6 and 2
  // seconds. An empty route adds no keys.
  void Travel(const Cue& cue) {
    float length = 0;
    Vec3 corner = reached;
    for (const Vec3& next : cue.route) length += Distance(std::exchange(corner, next), next);
    float time = cue.time;
    for (const Vec3& next : cue.route) {
      const Vec3 leg = next - std::exchange(reached, next);
      // A leg of no length has no direction to face. Skipping it also avoids a division by zero
      // when the whole route stays on the spot.
      if (leg == kZero) continue;
      const float seconds = cue.duration * glm::length(leg) / length;
      // The height is left out of the heading so that the object stays upright on a slope.
      const Quat heading = LookRotation({leg.x, 0, leg.z});
      // The turn is cut short on a leg of less than 0.25 seconds, so that its keys do not run into
      // the turn of the next leg.
      Add(rotations, time, {.time = time + std::min(seconds, kCornerTurnSeconds), .rotation = heading});
      Add(positions, time, {.time = time + seconds, .position = next, .ease = Ease::Linear});
      time += seconds;
    }
  }

  void AddTo(Director& director) const {
    for (const auto* keys : {&positions, &rotations, &scales}) director.AddPoseTrack(object, *keys);
  }

 private:
  static void Add(std::vector<PoseKey>& keys, float start, const PoseKey& end) {
    // The first key has a time but no pose, so the movement is confined to the time from start to
    // end. A cue at 2 that lasts 1.5 gives keys at 2 and 3.5.
    keys.push_back({.time = start});
    keys.push_back(end);
  }

  Ref<Object> object;
  Vec3 reached;
  std::vector<PoseKey> positions;
  std::vector<PoseKey> rotations;
  std::vector<PoseKey> scales;
};

// Splits each viewpoint as the Eye does: position and heading go to the body, pitch to the lens.
void AddCameraMoves(Director& director, const Eye& eye, const std::vector<Cue>& cues) {
  Moves body(eye.body);
  Moves lens(eye.lens);
  for (const Cue& cue : cues) {
    if (!cue.camera) continue;
    body.Move(cue, cue.camera->position);
    body.Turn(cue, cue.camera->Heading());
    lens.Turn(cue, cue.camera->Tilt());
  }
  body.AddTo(director);
  lens.AddTo(director);
}

void AddMoves(Director& director, const Stage& stage, const std::vector<Cue>& cues) {
  std::map<std::string, Moves> movers;
  for (const Cue& cue : cues) {
    if (cue.name.empty()) continue;
    // A Moves is created at the first cue for a name and reused after that, so the position it has
    // reached carries over from cue to cue.
    Moves& moves = movers.try_emplace(cue.name, stage.things.at(cue.name)).first->second;
    if (cue.position) moves.Move(cue, *cue.position);
    if (cue.rotation) moves.Turn(cue, *cue.rotation);
    if (cue.scale) moves.Scale(cue, *cue.scale);
    moves.Travel(cue);
  }
  for (const auto& [name, moves] : movers) moves.AddTo(director);
}

void Perform(const Cue& cue, const Figure& actor) {
  if (!cue.clips.empty()) actor.animator->SetClips("Idle", cue.clips);
  if (!cue.disguised) return;
  // Clothes and costume are switched in opposite directions: a disguised actor shows the clothes
  // and hides the costume.
  SetActiveIfSet(actor.clothes, *cue.disguised);
  SetActiveIfSet(actor.costume, !*cue.disguised);
}

void AddSignals(Director& director, const Stage& stage, const Cue& cue) {
  // Signals run when the director plays, by which time the cues may be gone, so the functions
  // passed in here capture copies.
  const auto add = [&](std::function<void()> signal) { director.AddSignal(cue.time, {director, signal}); };
  if (cue.sound) add([sound = *cue.sound] { game::AudioController::Instance->PlaySound(sound); });
  if (cue.name.empty()) return;
  const Ref<Object> thing = stage.things.at(cue.name);
  if (cue.shown) director.AddActivation(cue.time, thing, *cue.shown);
  if (cue.puff) {
    // The position is read when the signal fires, so the puff appears where the thing is by then.
    add([thing, root = stage.root] { Instantiate(SmokePuff(), thing->Position() + kPuffOffset, {}, root); });
  }
  if (stage.actors.contains(cue.name)) add([cue, actor = stage.actors.at(cue.name)] { Perform(cue, actor); });
}

}  // namespace

std::vector<Cue> ReadCues(const Data& entry, const Names& names) {
  std::vector<Cue> cues;
  for (const Data& cue : entry.Items("cues")) cues.push_back(ReadCue(cue, names));
  // A stable sort keeps cues with equal times in the order of the file.
  std::ranges::stable_sort(cues, {}, &Cue::time);
  return cues;
}

bool MovesCamera(const std::vector<Cue>& cues) {
  return std::ranges::any_of(cues, [](const Cue& cue) { return cue.camera.has_value(); });
}

Director& BuildCutscene(Stage& stage, const std::string& name, const std::vector<Cue>& cues) {
  Object& object = stage.root->AddChild(name);
  // Lets other parts of the level find the cut-scene by name. An entry of the same name would be
  // replaced.
  stage.things[name] = object;
  auto& director = object.Add<Director>();
  AddCameraMoves(director, stage.eye, cues);
  AddMoves(director, stage, cues);
  for (const Cue& cue : cues) {
    AddSignals(director, stage, cue);
    // The last cue to start need not be the last to end: with one at 1 for 5 seconds and one at 3
    // for 1 second, the director lasts 6.
    director.duration = std::max(director.duration, cue.time + cue.duration);
  }
  // Coming back from the menu plays the current segment again, and with it whatever is chained to it.
  director.stopped.Add(director, &Director::Clear);
  return director;
}

}  // namespace content
