#pragma once

#include <vector>

#include "engine/graphics/billboards.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model.h"
#include "engine/scene/layer.h"

namespace engine {

class Camera;

struct Viewpoint {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 58;
  float nearPlane = 0.1f;
  float farPlane = 300;
};

struct DrawItem {
  const SharedModel* model = nullptr;
  const Material* material = nullptr;         ///< Null is plain and lit.
  const PropertyBlock* properties = nullptr;  ///< May be null.
  Layer layer = Layer::Default;
  bool castsShadow = true;
  float outlineWidth = 0;  ///< As a share of the picture's height.
  Color outlineColor = kWhite;

  int firstPose = 0;  ///< Into `DrawList::poses`, which has one for each joint.
  Bounds bounds = {};
  Bounds shadowBounds = {};

  Material::Shading shading() const { return material ? material->shading : Material::Shading::Lit; }
  Vec4 Property(PropertyId id, Vec4 fallback) const;
};

/// All that one camera may see, ready to be drawn. It points into the scene, so draw it before that changes.
struct DrawList {
  Viewpoint view;
  Light light;
  bool hasSky = true;  ///< Otherwise it is drawn over what is there.
  std::vector<DrawItem> items;
  std::vector<Mat4> poses;
  Billboards billboards;

  /// Empties it, for a picture from there.
  void Reset(const Viewpoint& newView);
  /// Replaces the contents, reusing their memory.
  void Collect(const Camera& camera);

  /// Adds a model at rest.
  DrawItem& Add(const SharedModel& model, const Mat4& pose = {});
};

/// The camera that fills the screen, or null.
const Camera* ScreenCamera();

}  // namespace engine
