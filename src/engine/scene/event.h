#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/scene/callback.h"

namespace engine {

/// A list of handlers, each of which ends with its owner. A raise calls the handlers that were there when
/// it began, in the order they were added.
///
///     button->onClick.Add(menu, &Menu::Open);
///     button->onClick.Add(menu, [menu] { menu->ShowPage(2); });
template <class... Args>
class Event {
 public:
  /// `owner` is a pointer, reference or `Ref`; `handler` one of its methods or any function.
  template <class Owner, class Handler>
  void Add(Owner&& owner, Handler handler) {
    auto changed = LiveEntries();
    const MethodId method = IdOf(handler);
    changed->push_back({Callback<Args...>(owner, std::move(handler)), method});
    entries = std::move(changed);
  }

  /// Takes out the entry added last for that owner and method, if there is one.
  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(Ref<Entity> owner, Method method) {
    auto changed = LiveEntries();
    for (auto entry = changed->rbegin(); entry != changed->rend(); ++entry) {
      if (entry->callback.Owner() != owner || entry->method != IdOf(method)) continue;
      changed->erase(std::next(entry).base());
      break;
    }
    entries = std::move(changed);
  }

  void Clear() { entries.reset(); }

  void Raise(Args... args) const {
    // The snapshot is never changed, and keeps every entry alive through its call.
    const auto snapshot = entries;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) entry.callback.CallInPlace(args...);
  }

 private:
  using MethodId = std::array<char, sizeof(&Entity::Path)>;

  struct Entry {
    Callback<Args...> callback;
    MethodId method;
  };

  template <class Handler>
  static MethodId IdOf([[maybe_unused]] const Handler& handler) {
    MethodId id{};
    if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(id.data(), &handler, id.size());
    return id;
  }

  std::shared_ptr<std::vector<Entry>> LiveEntries() const {
    auto live =
        entries ? std::make_shared<std::vector<Entry>>(*entries) : std::make_shared<std::vector<Entry>>();
    std::erase_if(*live, [](const Entry& entry) { return !entry.callback; });
    return live;
  }

  std::shared_ptr<const std::vector<Entry>> entries;
};

}  // namespace engine
