#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Looks along its object's forward axis. A screen point is x and y in screen units and z in metres ahead.
class Camera : public Component {
 public:
  enum class Projection {
    Perspective,
    Screen,  ///< The UI's: world positions are screen points already. Such a camera draws nothing.
  };

  static constexpr std::string_view kMainTag = "MainCamera";

  Projection projection = Projection::Perspective;
  float fieldOfView = 58;  ///< From bottom to top.
  float nearPlane = 0.1f;
  float farPlane = 300;
  LayerMask layers = kWorldAndHandsLayers;
  /// When set, the camera sees only this object and its descendants, on a clear background, and is drawn
  /// only by a `ModelView`. Of the others, the perspective camera enabled last fills the screen.
  Ref<Object> stage;

  /// The active camera whose object is tagged `kMainTag`, even before its handlers have run; or empty.
  static Ref<Camera> Main();

  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  Ray ScreenPointToRay(Vec2 screenPoint) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
