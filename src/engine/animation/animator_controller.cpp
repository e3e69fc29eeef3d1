/*
 * Builds a controller from its JSON asset and answers lookups by name. The reader goes through
 * clips, parameters, states and transitions in that order, because each may name things from the
 * earlier groups. Names of parameters and states become indices and clip names become pointers
 * into the `clips` map; an unknown name fails the load, so animators can use the results
 * unchecked.
 */
#include "engine/animation/animator_controller.h"

#include <charconv>

#include "engine/base/data.h"

namespace engine {
namespace {

constexpr float kUsualFade = 0.15f;

AssetCache<AnimatorController> controllers;

std::string PathOf(std::string_view name) { return "animations/" + std::string(name) + ".json"; }

template <class Named>
int IndexByName(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

/// The entries of an optional field that may also be written as a single one.
std::span<const Data> OneOrMany(const Data& data, std::string_view field) {
  const Data* found = data.Find(field);
  return found && !found->IsList() ? std::span(found, 1) : data.Items(field);
}

std::span<const Data> FieldsOf(const Data& data, std::string_view field) {
  const Data* found = data.Find(field);
  return found ? found->Fields() : std::span<const Data>();
}

class ControllerReader {
 public:
  AnimatorController Read(std::string_view name) {
    controller.path = PathOf(name);
    Data::ReadAsset(controller.path, [this](const Data& data) {
      ReadClips(data);
      for (const Data& field : FieldsOf(data, "parameters")) {
        // Bools and floats are stored alike, as numbers. Only a trigger differs, in being set back
        // to 0 by the transition that uses it.
        const bool isTrigger = field.OneOf<bool>({{"bool", false}, {"float", false}, {"trigger", true}});
        controller.parameters.push_back({std::string(field.Key()), isTrigger});
      }
      for (const Data& field : data["states"].Fields()) controller.states.push_back(ReadState(field));
      // Animators start in state 0, the first one read, so there has to be one.
      if (controller.states.empty()) data["states"].Fail("must not be empty");
      for (const Data& item : data.Items("transitions"))
        controller.transitions.push_back(ReadTransition(item));
      return true;
    });
    // Moving a map keeps its elements where they are, so the clip pointers held by the states stay
    // valid. A copy would leave them pointing into this reader.
    return std::move(controller);
  }

 private:
  bool ReadClips(const Data& data) {
    // Included files are read first and recursively, and only for their clips. A clip of this file
    // therefore replaces an included one of the same name, and may build on it through "like".
    for (const Data& file : OneOrMany(data, "include")) {
      Data::ReadAsset(PathOf(file.As<std::string>()), [this](const Data& clips) { return ReadClips(clips); });
    }
    for (const Data& field : FieldsOf(data, "clips"))
      controller.clips[std::string(field.Key())] = ReadClip(field);
    return true;
  }

  AnimationClip ReadClip(const Data& data) {
    AnimationClip clip;
    if (const Data* like = data.Find("like")) {
      // With several bases the later ones win on shared channels, and the last one sets the
      // default length: "sit+clap" takes its seconds from "clap". The clip's own fields are read
      // afterwards and replace what was taken over.
      for (const AnimationClip* base : Clips(*like)) {
        clip.seconds = base->seconds;
        for (const AnimationTrack& track : base->tracks) clip.Set(track);
      }
    }
    ReadTracks(data, clip, controller.channels);
    return clip;
  }

  AnimatorController::State ReadState(const Data& data) const {
    const std::string name(data.Key());
    if (data.IsText()) return {name, Clips(data)};
    return {name, Clips(data["clip"]), Parameter(data["pace"], data.Get<std::string>("pace"))};
  }

  AnimatorController::Transition ReadTransition(const Data& data) const {
    AnimatorController::Transition transition;
    for (const Data& item : OneOrMany(data, "from")) transition.from.push_back(State(item));
    transition.to = State(data["to"]);
    for (const Data& item : OneOrMany(data, "when")) transition.conditions.push_back(ReadCondition(item));
    // With no condition to wait for, the transition would fire in the first frame of its state, so
    // by default it waits for the clip to end.
    transition.atEnd = data.Get("atEnd", transition.conditions.empty());
    transition.fade = data.Get("fade", kUsualFade, 0.0f, 10.0f);
    return transition;
  }

  // Reads four forms: "run" holds above 0, "!run" at 0 or below, "speed>2" above 2, and "speed<2"
  // at 2 or below, so 2 itself counts as less. The number must follow the sign directly and run to
  // the end of the text; "speed> 2" and "speed>2x" both fail.
  AnimatorController::Condition ReadCondition(const Data& data) const {
    const std::string text = data.As<std::string>();
    if (text.starts_with('!')) return {Parameter(data, text.substr(1)), false};
    const std::size_t sign = text.find_first_of("<>");
    if (sign == text.npos) return {Parameter(data, text)};
    float threshold = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + sign + 1, end, threshold);
    if (parsed.ec != std::errc() || parsed.ptr != end) data.Fail("must compare with a number");
    return {Parameter(data, text.substr(0, sign)), text[sign] == '>', threshold};
  }

  std::vector<const AnimationClip*> Clips(const Data& data) const {
    auto clips = controller.FindClips(data.As<std::string>());
    if (clips.empty()) data.Fail("names an unknown clip");
    return clips;
  }

  int State(const Data& data) const {
    const int index = controller.FindState(data.As<std::string>());
    if (index < 0) data.Fail("names an unknown state");
    return index;
  }

  int Parameter(const Data& data, std::string_view name) const {
    const int index = controller.FindParameter(name);
    if (index < 0) data.Fail("names an unknown parameter");
    return index;
  }

  AnimatorController controller;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
  return controllers.Get(name, [name] { return ControllerReader().Read(name); });
}

int AnimatorController::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }

int AnimatorController::FindState(std::string_view name) const { return IndexByName(states, name); }

std::vector<const AnimationClip*> AnimatorController::FindClips(std::string_view names) const {
  std::vector<const AnimationClip*> found;
  // For "sit+clap" the pieces are 0 to 3 and 4 to 8; `start` then becomes 9, past the length of 8,
  // and the loop ends. A trailing "+" leaves an empty last name, which is looked up like the
  // others.
  for (std::size_t start = 0; start <= names.size();) {
    const std::size_t end = std::min(names.find('+', start), names.size());
    const auto clip = clips.find(names.substr(start, end - start));
    if (clip == clips.end()) return {};
    found.push_back(&clip->second);
    start = end + 1;
  }
  return found;
}

}  // namespace engine
