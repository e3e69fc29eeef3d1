/*
 * Answers bounds, nearest-point and ray queries for boxes, spheres and capsules. Points are taken
 * into the shape's own space by ToShape, Bullet works there on an unscaled shape at the origin,
 * and the answer is mapped back to the world. Enabled colliders are on a roster, which Raycast
 * walks.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

/// Bullet rounds a box's edges by its margin.
constexpr float kBoxMargin = 0.001f;
/// Below this, a collider counts as scaled away.
constexpr float kLeastScale = 1e-4f;

}  // namespace

Collider::Collider(Box box, Vec3 center)
    : shape(new btBoxShape(ToBullet(box.size * 0.5f))), center(center), halfSize(box.size * 0.5f) {
  shape->setMargin(kBoxMargin);
}

Collider::Collider(Sphere sphere, Vec3 center)
    : shape(new btSphereShape(sphere.radius)), center(center), halfSize(sphere.radius) {}

// Bullet measures a capsule between the centres of its caps: radius 0.5 and height 2 give 1. A
// height below the diameter gives a ball, and `halfSize` agrees.
Collider::Collider(Capsule capsule, Vec3 center)
    : shape(new btCapsuleShape(capsule.radius, std::max(capsule.height - 2 * capsule.radius, 0.0f))),
      center(center),
      halfSize(capsule.radius, std::max(capsule.height / 2, capsule.radius), capsule.radius) {}

void Collider::FitInto(Vec3 size, Vec3 newCenter) {
  // Recovers the half size the shape was built with, so repeated calls do not add up: a half size
  // of 1 fitted into 4 has stretch 2, and fitted into 1 afterwards has 0.5.
  const Vec3 unstretched = halfSize / stretch;
  halfSize = glm::max(size / 2.0f, kLeastScale);
  stretch = halfSize / unstretched;
  center = newCenter;
}

Bounds Collider::WorldBounds() const {
  Vec3 reach;
  // Adds up how far each turned and scaled axis reaches. This bounds the box around the shape, so
  // a turned capsule may get more room than it fills.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(Host().Matrix()[axis])) * halfSize[axis];
  const Vec3 middle = Host().ToWorld(center);
  return {middle - reach, middle + reach};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  if (LargestScale() < kLeastScale) return Host().Position();
  const btSphereShape dot(0);
  btVoronoiSimplexSolver solver;
  btGjkPairDetector::ClosestPointInput query;
  query.m_transformA = PlacedAt(ToShape(point));
  query.m_transformB = PlacedAt(kZero);
  btPointCollector nearest;
  btGjkPairDetector(&dot, shape.get(), &solver, nullptr).getClosestPoints(query, nearest, nullptr);
  // Without a positive distance the point is inside or touching, and is its own answer.
  const bool outside = nearest.m_hasResult && nearest.m_distance > 0;
  return outside ? Host().ToWorld(center + FromBullet(nearest.m_pointInWorld) * stretch) : point;
}

std::optional<float> Collider::Intersect(const Ray& ray, float maxDistance) const {
  // Only the stretch that passes the bounding sphere is cast: most rays miss it, and a short one is exact.
  const float scale = LargestScale();
  const float radius = 1.01f * glm::length(halfSize) * scale;
  const Vec3 middle = Host().ToWorld(center);
  // Distance along the ray to the point nearest the centre, given a direction of length 1. With 10
  // here and a radius of 2, the cast runs from 8 to 12.
  const float abreast = glm::dot(middle - ray.origin, ray.direction);
  const float from = std::max(abreast - radius, 0.0f);
  const float to = std::min(abreast + radius, maxDistance);
  if (scale < kLeastScale || from >= to || Distance(ray.At(abreast), middle) > radius) return {};

  const btTransform start = PlacedAt(ToShape(ray.At(from)));
  const btTransform end = PlacedAt(ToShape(ray.At(to)));
  btCollisionWorld::ClosestRayResultCallback hit(start.getOrigin(), end.getOrigin());
  btCollisionObject target;
  btCollisionWorld::rayTestSingle(start, end, &target, shape.get(), PlacedAt(kZero), hit);
  if (!hit.hasHit()) return {};
  // Changing space keeps proportions along a line, so Bullet's fraction holds for the world
  // distances too.
  return Lerp(from, to, hit.m_closestHitFraction);
}

float Collider::LargestScale() const {
  const Vec3 scale = glm::abs(Host().Scale());
  return std::max({scale.x, scale.y, scale.z});
}

void Collider::OnEnable() { Roster<Collider>::Join(this); }

void Collider::OnDisable() { Roster<Collider>::Leave(this); }

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RayHit> nearest;
  for (Collider* collider : Roster<Collider>::All()) {
    if (!(layers & MaskOf(collider->Host().layer))) continue;
    // Each hit shortens the search, so a later collider must be nearer to replace it.
    if (const auto distance = collider->Intersect(ray, nearest ? nearest->distance : maxDistance)) {
      nearest = RayHit{collider, ray.At(*distance), *distance};
    }
  }
  return nearest;
}

}  // namespace engine
