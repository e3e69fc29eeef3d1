#pragma once

#include "engine/scene/prefab.h"

namespace engine {
struct Material;
}

// The player's tools, by the index under which they are saved. Each builder adds one child to `parent`, which
// must still be under construction.
namespace content {

inline constexpr int kScannerCount = 4;
inline constexpr int kWeaponCount = 5;

/// For a showcase, with its lights and moving parts running. It faces -z, and is about 0.6 m wide and 1 m
/// high, from 0.6 m below the origin, which is the middle of its glass.
engine::Object& AddScannerModel(engine::Object& parent, int index);

/// A scanner's glass before it is switched on, and while it looks through people.
std::shared_ptr<engine::Material> DarkGlass();
std::shared_ptr<engine::Material> SeeThroughGlass();

/// The name of the child of a scanner model that draws its glass.
inline constexpr const char* kScannerGlass = "Glass";

struct WeaponModel {
  engine::Ref<engine::Object> root;  ///< Carries the `WeaponIdentifier`.
  engine::Ref<engine::Object> muzzle;
  engine::Prefab beam;
};

/// It points along +z from -0.15 m to 0.5 m; the origin is the top of its grip. Indices follow `WeaponType`.
WeaponModel AddWeaponModel(engine::Object& parent, int index);

}  // namespace content
