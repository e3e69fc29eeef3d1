#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct Scene {
  std::string name;
  /// Adds and wires the scene's objects under `root`. They come alive afterwards.
  std::function<void(Object& root)> build;
  /// Slow work that a background load does ahead, one step a frame.
  std::vector<std::function<void()>> preloadSteps = {};
};

/// A load in the background.
struct SceneLoad {
  /// `progress` stops here while activation is held back.
  static constexpr float kReady = 0.9f;

  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

/// One scene is loaded at a time. A change takes effect at the end of the frame, and the old scene is gone
/// before the new one is built. A name or index that is no scene's throws.
class Scenes {
 public:
  static int Count();
  /// -1 when no scene is loaded.
  static int ActiveIndex();

  static void Load(int index);
  static std::shared_ptr<SceneLoad> LoadAsync(int index);
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  /// Does nothing unless that scene is the loaded one. A scene that is being replaced stays until then.
  static void Unload(int index);

  /// The parent of the loaded scene's top-level objects.
  static Object& Root();
  /// The parent of everything: the scene and the kept objects.
  static Object& World();
  /// Takes the object out of its scene, so that it lasts until the application ends.
  static void KeepAcrossLoads(Object& object);

  /// The first `T` of the world, active or not. A search: not for every frame.
  template <class T>
  static Ref<T> Find() {
    return World().GetInChildren<T>();
  }
};

namespace detail {
void SetScenes(std::vector<Scene> scenes);
void ApplySceneChange();
}  // namespace detail

}  // namespace engine
