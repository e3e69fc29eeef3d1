/*
 * Takes components through creation, enabling, frame steps and destruction. A changed switch goes
 * through `Refresh`, which settles the activity flags down the tree and then calls handlers. A
 * component that starts running waits for its first frame, joins the step lists it wants and
 * leaves them at the end of a pass that finds it stopped. The lists and the destruction queue hold
 * `Ref`s, so a target destroyed meanwhile reads as empty.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/per_run.h"
#include "engine/scene/callback.h"

namespace engine {
namespace {

struct World {
  std::unique_ptr<Object> root;
  std::vector<Ref<Component>> awaitingFirstFrame;
  std::vector<Ref<Component>> frameSteps;
  std::vector<Ref<Component>> lateSteps;
  std::vector<Ref<Entity>> doomed;
};

PerRun<World> world;

void SortBy(std::vector<Ref<Component>>& components, int StartOrder::*rank) {
  // Empty references must go first, because reading the rank through one would throw.
  std::erase_if(components, [](Ref<Component> component) { return !component; });
  // Stable, so components of equal rank keep the order in which they were collected or enlisted.
  std::ranges::stable_sort(components, {},
                           [rank](Ref<Component> component) { return component->order.*rank; });
}

}  // namespace

Object& Lifecycle::Root() {
  if (!world->root) {
    world->root = std::make_unique<Object>("World");
    // Set by hand: the root has no parent, and `SpreadActivity` reads the parent's flag.
    world->root->active = true;
  }
  return *world->root;
}

Object& Lifecycle::AddDormantChild(Object& parent, std::string name) {
  Object& child = parent.AddChild(std::move(name));
  child.dormant = true;
  // `AddChild` copied the parent's flag. Left true, it would let components run `OnCreate` as soon
  // as they are added, before the object is complete.
  child.active = false;
  return child;
}

void Lifecycle::Wake(Object& object) {
  object.dormant = false;
  Refresh(object);
}

void Lifecycle::Refresh(Object& object) {
  // Every flag is right before the first handler runs, whatever that handler goes on to switch.
  Components affected;
  SpreadActivity(object, affected);
  SortBy(affected, &StartOrder::creation);
  for (const Ref<Component> component : affected) Refresh(*component);
}

void Lifecycle::SpreadActivity(Object& object, Components& affected) {
  const bool active = object.activeSelf && !object.dormant && object.parent->active;
  // A child's flag depends only on its own switches and its parent's flag, so an unchanged object
  // ends the descent. Under a parent being switched on, a child whose own switch is off stays
  // inactive and its subtree is not visited.
  if (std::exchange(object.active, active) == active) return;
  for (const auto& component : object.components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(*component);
  }
  for (const auto& child : object.children) SpreadActivity(*child, affected);
}

void Lifecycle::Refresh(Component& component) {
  // Only the object's activity counts here, so a disabled component on an active object is still
  // created. The flag is set before the call, so a nested refresh cannot create it twice.
  if (component.host->active && !std::exchange(component.created, true)) {
    RunGuarded(component, [&] { component.OnCreate(); });
  }
  // Read after `OnCreate`, which may have changed the switches. `running` is then stored before
  // the next handler, so a refresh from within that handler compares against the new state.
  const bool running = component.IsActiveAndEnabled();
  if (std::exchange(component.running, running) == running) return;
  if (running) Enlist(component);
  RunGuarded(component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Enlist(Component& component) {
  if (!component.hadFirstFrame) {
    world->awaitingFirstFrame.push_back(component);
    return;
  }
  const auto enlist = [&](Component::Step& step, Components& list) {
    // `listed` prevents a second entry when a component is switched off and on again before a pass
    // has removed it.
    if (step.wanted && !std::exchange(step.listed, true)) list.push_back(component);
  };
  enlist(component.frameStep, world->frameSteps);
  enlist(component.lateStep, world->lateSteps);
}

void Lifecycle::RunFirstFrameSteps() {
  // `OnFirstFrame` may switch on further components. They land in the emptied list and get their
  // turn in another round of this same call.
  while (!world->awaitingFirstFrame.empty()) {
    Components batch = std::exchange(world->awaitingFirstFrame, {});
    SortBy(batch, &StartOrder::firstFrame);
    for (const Ref<Component> component : batch) {
      // A component that is not running keeps `hadFirstFrame` false, so enabling it later enlists
      // it again. One listed twice, after being switched off and on, is skipped the second time.
      if (!component->running || std::exchange(component->hadFirstFrame, true)) continue;
      Enlist(*component);
      RunGuarded(component, [&] { component->OnFirstFrame(); });
    }
  }
}

void Lifecycle::RunFrameSteps() { RunSteps(world->frameSteps, &Component::frameStep, &Component::OnFrame); }

void Lifecycle::RunLateFrameSteps() {
  RunSteps(world->lateSteps, &Component::lateStep, &Component::OnLateFrame);
}

void Lifecycle::RunSteps(Components& list, Component::Step Component::*step, void (Component::*handler)()) {
  // The count is fixed and access is by index, since handlers may append to the list. If a handler
  // adds a fourth entry to a list of three, the fourth is first called in the next pass.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->running) RunGuarded(component, [&] { (component->*handler)(); });
  }
  // Entries leave only after the walk, so indices stay valid during it. The flag is updated
  // together with the removal, which lets `Enlist` add the component again later.
  std::erase_if(list, [step](Ref<Component> entry) {
    Component* component = entry.Get();
    if (!component) return true;
    (component->*step).listed = component->running && (component->*step).wanted;
    return !(component->*step).listed;
  });
}

void Lifecycle::AnnouncePause(bool paused) {
  for (const Ref<Component> component : Root().GetAllInChildren<Component>()) {
    if (component->running) RunGuarded(component, [&] { component->OnApplicationPause(paused); });
  }
}

void Lifecycle::AnnounceQuit() {
  for (const Ref<Component> component : Root().GetAllInChildren<Component>()) {
    if (component->running) RunGuarded(component, [&] { component->OnApplicationQuit(); });
  }
}

void Lifecycle::DestroyAtEndOfFrame(Ref<Entity> objectOrComponent) {
  world->doomed.push_back(objectOrComponent);
}

void Lifecycle::DestroyPending() {
  // By index: a handler may doom more.
  for (std::size_t i = 0; i < world->doomed.size(); ++i) {
    // A copy, because a handler that dooms more may reallocate the list. For a target doomed
    // twice, the second reference is empty by now and both casts give nothing.
    const Ref<Entity> doomed = world->doomed[i];
    if (const Ref<Object> object = doomed.As<Object>()) DestroyNow(*object);
    if (const Ref<Component> component = doomed.As<Component>()) DestroyNow(*component);
  }
  world->doomed.clear();
}

void Lifecycle::DestroyNow(Object& object) {
  // Being dormant overrides the object's own switch, so no handler can make it active again by
  // calling `SetActive(true)`.
  object.dormant = true;
  Refresh(object);
  // Runs after the whole subtree has been disabled and while all of it still exists, so
  // `OnDestroy` can reach its neighbours.
  for (const Ref<Component> component : object.GetAllInChildren<Component>()) Retire(*component);
  object.Attach(nullptr, false);
  // The returned owner is dropped at once, which deletes the object and its subtree. `object` is
  // dangling from here on.
  object.Detach();
}

void Lifecycle::DestroyNow(Component& component) {
  component.SetEnabled(false);
  Retire(component);
  std::erase_if(component.host->components, [&](const auto& owned) { return owned.get() == &component; });
}

void Lifecycle::Retire(Component& component) {
  // A component whose object was never active had no `OnCreate`, and so gets no `OnDestroy`.
  if (component.created) RunGuarded(component, [&] { component.OnDestroy(); });
}

}  // namespace engine
