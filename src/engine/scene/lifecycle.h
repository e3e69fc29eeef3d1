#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Owns the tree of objects and calls the components' handlers. For the engine's own use.
class Lifecycle {
 public:
  /// The parent of the scene and of the objects that are kept across loads.
  static Object& Root();

  /// A child that stays inactive, with all that is added to it, until `Wake`.
  static Object& AddDormantChild(Object& parent, std::string name);
  static void Wake(Object& object);

  /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` a changed switch asks for.
  static void Refresh(Object& object);
  static void Refresh(Component& component);

  static void RunFirstFrameSteps();
  static void RunFrameSteps();
  static void RunLateFrameSteps();
  static void AnnouncePause(bool paused);
  static void AnnounceQuit();

  static void DestroyAtEndOfFrame(Ref<Entity> objectOrComponent);
  static void DestroyPending();
  /// Only where no game code is on the stack, or for an object that was never woken.
  static void DestroyNow(Object& object);

 private:
  using Components = std::vector<Ref<Component>>;

  static void SpreadActivity(Object& object, Components& affected);
  static void Enlist(Component& component);
  static void RunSteps(Components& list, Component::Step Component::*step, void (Component::*handler)());
  static void Retire(Component& component);
  static void DestroyNow(Component& component);
};

}  // namespace engine
