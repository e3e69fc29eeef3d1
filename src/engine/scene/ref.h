#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Entity;

namespace detail {

struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

struct EntitySlot {
  Entity* entity = nullptr;
  std::uint32_t generation = 0;
};

/// Slot 0 stays empty. Generations are never reused, not even by a later run of the application.
extern constinit EntitySlot* entitySlots;

inline Entity* Resolve(Handle handle) {
  const EntitySlot& slot = entitySlots[handle.slot];
  return slot.generation == handle.generation ? slot.entity : nullptr;
}

[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

/// Anything that a `Ref` can point at and that can own work which runs later.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  /// What the log calls this.
  virtual std::string Path() const { return "application"; }

 private:
  template <class>
  friend class Ref;

  detail::Handle handle;
};

class EmptyRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A reference that turns empty when its target is destroyed; `->` and `*` then throw `EmptyRefError`.
/// `T` is an `Entity` or an interface that one implements, and may be only declared until it is used.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Entity, U>) {
      handle = static_cast<const Entity*>(target)->handle;
    } else {
      handle = dynamic_cast<const Entity&>(*target).handle;
    }
  }

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(Ref<U> other) : handle(other.handle) {}

  /// Null when empty. For use on the spot: never store it.
  T* Get() const {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return static_cast<T*>(detail::Resolve(handle));
    } else {
      return dynamic_cast<T*>(detail::Resolve(handle));
    }
  }

  T& operator*() const {
    T* target = Get();
    if (!target) detail::ThrowEmptyRef();
    return *target;
  }
  T* operator->() const { return &**this; }

  explicit operator bool() const { return detail::Resolve(handle) != nullptr; }

  /// The same target as a `U`; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(detail::Resolve(handle));
  }

  /// All empty references are equal.
  template <class U>
  bool operator==(Ref<U> other) const {
    return detail::Resolve(handle) == detail::Resolve(other.handle);
  }
  bool operator==(const Entity* other) const { return detail::Resolve(handle) == other; }

 private:
  template <class>
  friend class Ref;

  detail::Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// The owner for work that belongs to no object, such as a static class's: it lasts until the application
/// ends.
Ref<Entity> ThisRun();

}  // namespace engine
