/*
 * Keeps the list of scenes and swaps the loaded one at a fixed point. Requests only write to the
 * shared `stage`: `LoadAsync` stores a load, `Unload` sets a flag, and `ApplySceneChange` acts on
 * them later. It puts a load before an unload and moves that load on by one step per call, until
 * `Activate` replaces the old root object with a new one.
 */
#include "engine/scene/scenes.h"

#include "engine/base/per_run.h"
#include "engine/scene/callback.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct Stage {
  std::vector<Scene> scenes;
  int activeIndex = -1;
  Ref<Object> root;
  std::shared_ptr<SceneLoad> load;
  int loadIndex = 0;
  std::size_t preloaded = 0;
  bool unloadWanted = false;
};

PerRun<Stage> stage;

void UnloadNow() {
  if (stage->root) Lifecycle::DestroyNow(*stage->root);
  stage->activeIndex = -1;
  stage->unloadWanted = false;
}

void Activate(int index) {
  UnloadNow();
  const Scene& scene = stage->scenes[index];
  Object& root = Lifecycle::AddDormantChild(Lifecycle::Root(), scene.name);
  stage->root = root;
  stage->activeIndex = index;
  try {
    scene.build(root);
    Lifecycle::Wake(root);
  } catch (const std::exception& error) {
    // Half a scene would only bury this error under others.
    ReportError(root, error);
    UnloadNow();
  }
  Lifecycle::DestroyPending();
}

void AdvanceLoad() {
  const auto& steps = stage->scenes[stage->loadIndex].preloadSteps;
  if (stage->preloaded < steps.size()) {
    RunGuarded(ThisRun(), steps[stage->preloaded++]);
    // With four steps the first gives 0.9 * 1 / 4 = 0.225. Even after the last step, activation
    // waits for a later call.
    stage->load->progress = SceneLoad::kReady * stage->preloaded / steps.size();
    return;
  }
  stage->load->progress = SceneLoad::kReady;
  if (!stage->load->allowActivation) return;
  // Cleared first, because `build` may request another load, which must still be there afterwards.
  const auto load = std::exchange(stage->load, nullptr);
  Activate(stage->loadIndex);
  load->progress = 1;
  load->isDone = true;
}

}  // namespace

int Scenes::Count() { return static_cast<int>(stage->scenes.size()); }

int Scenes::ActiveIndex() { return stage->activeIndex; }

void Scenes::Load(int index) {
  LoadAsync(index);
  // Counts the steps as done, so the next `ApplySceneChange` activates the scene without running
  // them.
  stage->preloaded = stage->scenes[index].preloadSteps.size();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range(fmt::format("There is no scene {}", index));
  stage->loadIndex = index;
  stage->preloaded = 0;
  return stage->load = std::make_shared<SceneLoad>();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  const auto found = std::ranges::find(stage->scenes, name, &Scene::name);
  if (found == stage->scenes.end()) throw std::out_of_range(fmt::format("There is no scene \"{}\"", name));
  return LoadAsync(static_cast<int>(found - stage->scenes.begin()));
}

// `|=` keeps an earlier request when a later call names another scene.
void Scenes::Unload(int index) { stage->unloadWanted |= index == stage->activeIndex; }

Object& Scenes::Root() {
  // Also serves objects made while no scene is loaded; the next `Activate` destroys this root like
  // any other.
  if (!stage->root) stage->root = World().AddChild("Scene");
  return *stage->root;
}

Object& Scenes::World() { return Lifecycle::Root(); }

void Scenes::KeepAcrossLoads(Object& object) { object.SetParent(World()); }

void detail::SetScenes(std::vector<Scene> scenes) { stage->scenes = std::move(scenes); }

void detail::ApplySceneChange() {
  if (stage->load) {
    AdvanceLoad();
  } else if (stage->unloadWanted) {
    UnloadNow();
  }
}

}  // namespace engine
