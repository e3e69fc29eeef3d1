#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace engine {

enum class Keep { WorldPose, LocalPose };

/// A thing in the world: a pose, components and children. It owns those; everyone else holds a `Ref`.
class Object final : public Transform {
 public:
  std::string name;
  std::string tag;
  Layer layer = Layer::Default;

  /// Objects come from `AddChild`, `Instantiate` and `Scenes`.
  explicit Object(std::string name) : name(std::move(name)) {}

  /// Such as "Game/Canvas/PauseButton".
  std::string Path() const override;

  /// Handlers run inside this call.
  void SetActive(bool on);
  /// Its own switch, whatever its ancestors' say.
  bool IsActiveSelf() const { return activeSelf; }
  /// Switched on, like all its ancestors, and fully built.
  bool IsActive() const { return active; }

  void SetLayerRecursively(Layer newLayer);

  Object& AddChild(std::string childName, Vec3 position = kZero);
  Ref<Object> Parent() const { return parent; }
  /// Becomes the last child of `newParent`.
  void SetParent(Object& newParent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Object& Child(int index) const { return *children.at(index); }
  /// Do not add or move children while walking this.
  std::span<const std::unique_ptr<Object>> Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// The first descendant of that name, depth first, active or not.
  Ref<Object> Find(std::string_view descendantName) const;

  /// On an active object the new component's `OnCreate` and `OnEnable` run inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component that is a `T` (a class or an interface), or empty.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  /// Looks here, then through the descendants, active or not.
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> match = Get<T>();
    for (std::size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetInChildren<T>();
    return match;
  }

  /// Looks here, then up the ancestors.
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> match = Get<T>();
    return match || !parent ? match : parent->GetInParent<T>();
  }

  /// Every `T` here and below, active or not, in the hierarchy's order.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> matches;
    Collect(matches);
    return matches;
  }

  /// Calls `method` on each `T` of this object. Having none is no error.
  template <class T, class... Params, class... Args>
  void SendMessage(void (T::*method)(Params...), const Args&... args) {
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (T* receiver = dynamic_cast<T*>(components[i].get())) (receiver->*method)(args...);
    }
  }

 private:
  friend class Lifecycle;

  Component& Adopt(std::unique_ptr<Component> component);
  Object& Adopt(std::unique_ptr<Object> child, Keep keep);
  std::unique_ptr<Object> Detach();

  template <class T>
  void Collect(std::vector<Ref<T>>& matches) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const auto& child : children) child->Collect(matches);
  }

  Object* parent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Object>> children;
  bool activeSelf = true;
  bool active = false;
  bool dormant = false;  ///< Being built or being destroyed: inactive whatever its switch says.
};

/// Destruction takes effect at the end of the frame. An empty reference is ignored.
void Destroy(Ref<Object> object);
/// After `delay` seconds of game time.
void Destroy(Ref<Object> object, float delay);
void DestroyComponent(Ref<Component> component);

/// For optional references: does nothing when `object` is empty.
inline void SetActiveIfSet(Ref<Object> object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace engine
