#pragma once

#include <map>

#include "engine/base/assets.h"
#include "engine/base/per_run.h"

namespace engine {

/// What the game loads by path: prefabs and settings. The content provides them before the first scene.
template <class T>
class Resources {
 public:
  static void Provide(std::string path, std::function<T()> load) {
    loaders->insert_or_assign(std::move(path), std::move(load));
  }

  /// Throws `AssetError` when nothing of this type is at `path` or it is broken.
  static T Load(std::string_view path) {
    const auto found = loaders->find(path);
    if (found == loaders->end()) throw AssetError(std::string(path).append(": no such resource"));
    return found->second();
  }

 private:
  static inline PerRun<std::map<std::string, std::function<T()>, std::less<>>> loaders;
};

}  // namespace engine
