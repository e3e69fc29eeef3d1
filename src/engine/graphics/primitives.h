#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mesh.h"

// The colourless shapes that models are made of.
namespace engine::primitives {

/// A point of a profile, with the direction in which its surface faces.
struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// Gives normals to a line that has the outside on its right. Gentle bends are smooth, sharp ones creased.
Profile Crease(std::span<const Vec2> points, bool closed);

/// Extends `profile` along a circle; 0 degrees points away from the axis and 90 up.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps);

/// Turns a profile of (radius, height) about y, through `arc` degrees centred on +z.
Mesh Lathe(const Profile& profile, int segments, float arc = 360);

Mesh Box(Vec3 size);
Mesh RoundedBox(Vec3 size, float radius, int steps);

/// A simple polygon in the xy plane, seen from -z.
Mesh Polygon(std::span<const Vec2> corners);
Mesh Extrude(std::span<const Vec2> corners, float depth);

/// Scales x and z by 1 at the bottom of the mesh and by `top` at its top.
Mesh Tapered(const Mesh& mesh, Vec2 top);

/// Gives every triangle its own normal.
Mesh Faceted(const Mesh& mesh);

}  // namespace engine::primitives
