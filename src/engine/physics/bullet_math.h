/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// `Quat` is built with w first, Bullet's quaternion with w last.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform PlacedAt(Vec3 position, Quat rotation = {}) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
