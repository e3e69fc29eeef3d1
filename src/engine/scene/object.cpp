/*
 * Keeps the tree consistent as objects are added, moved and reordered. Moves go through a pair:
 * `Detach` takes the owning pointer out of the parent's list, and `Adopt` links it in elsewhere.
 * Activity changes and destruction are passed to `Lifecycle`.
 */
#include "engine/scene/object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/timers.h"

namespace engine {

// The root's name is left out: an object directly below it yields just its own name.
std::string Object::Path() const { return parent && parent->parent ? parent->Path() + '/' + name : name; }

void Object::SetActive(bool on) {
  if (std::exchange(activeSelf, on) != on) Lifecycle::Refresh(*this);
}

void Object::SetLayerRecursively(Layer newLayer) {
  layer = newLayer;
  for (const auto& child : children) child->SetLayerRecursively(newLayer);
}

Object& Object::AddChild(std::string childName, Vec3 position) {
  Object& child = Adopt(std::make_unique<Object>(std::move(childName)), Keep::LocalPose);
  child.layer = layer;
  // Copied without a refresh, since a new child has no components to notify.
  child.active = active;
  child.SetLocalPosition(position);
  return child;
}

void Object::SetParent(Object& newParent, Keep keep) {
  // Starts at `newParent` itself, which also rules out an object as its own parent. The check
  // precedes `Detach`, so a throw leaves the tree untouched.
  for (const Object* ancestor = &newParent; ancestor; ancestor = ancestor->parent) {
    if (ancestor == this) throw std::logic_error("An object cannot become its own descendant");
  }
  newParent.Adopt(Detach(), keep);
  Lifecycle::Refresh(*this);
}

int Object::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  // The index counts the siblings without this object. With A, B, C, moving A to 2 inserts it
  // after B and C; 9 is clamped to 2 as well.
  const auto place = parent->children.begin() + std::clamp(index, 0, parent->ChildCount());
  parent->children.insert(place, std::move(self));
}

Ref<Object> Object::Find(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->name == descendantName) return *child;
    if (const Ref<Object> deeper = child->Find(descendantName)) return deeper;
  }
  return {};
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
  // Refers to the component, not to its place in the vector, which may move if `OnCreate` adds
  // another component.
  Component& added = *components.emplace_back(std::move(component));
  added.host = this;
  Lifecycle::Refresh(added);
  return added;
}

Object& Object::Adopt(std::unique_ptr<Object> child, Keep keep) {
  child->parent = this;
  child->Attach(this, keep == Keep::WorldPose);
  return *children.emplace_back(std::move(child));
}

// Leaves `parent` as it was, which `SetSiblingIndex` relies on to put the object back. The root
// has no parent and must not come here.
std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Destroy(Ref<Object> object) { Lifecycle::DestroyAtEndOfFrame(object); }

void Destroy(Ref<Object> object, float delay) {
  // The lambda holds a `Ref`, so an object destroyed before the delay is over is not touched
  // again.
  CallAfter(delay, Clock::Scaled, {object, [object] { Destroy(object); }});
}

void DestroyComponent(Ref<Component> component) { Lifecycle::DestroyAtEndOfFrame(component); }

}  // namespace engine
