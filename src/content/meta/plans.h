#pragma once

#include <string>
#include <vector>

#include "engine/graphics/light.h"
#include "engine/graphics/model.h"

// The contents of assets/meta/; docs/bases.md describes the files.
namespace content {

struct BuildingPlan {
  std::string name;
  std::string model;
  float price = 0;
  engine::Vec3 position;
  float yaw = 0;
  std::vector<engine::Vec3> squatters;  ///< In the model's space, in the order in which they leave.
};

struct BasePlan {
  std::string name;
  std::string ground;
  engine::Light light;
  std::vector<BuildingPlan> buildings;
};

struct LandmarkPlan {
  std::string model;
  engine::Vec2 position;  ///< x and z from the middle of the plane, with the road passing on the left.
  float yaw = 0;
  float scale = 1;
};

struct PlanePlan {
  std::string name;
  engine::Palette colors;
  std::vector<LandmarkPlan> parts;
};

struct MapPlan {
  engine::Light light;
  std::vector<PlanePlan> planes;
};

// Both throw `AssetError`.
std::vector<BasePlan> ReadBasePlans();
MapPlan ReadMapPlan();

}  // namespace content
