#pragma once

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"

// What nearly every component needs, and the names of the engine's other components, so that a header can
// hold a `Ref` to one without including it.
namespace engine {

class Animator;
class AudioSource;
class BeamRay;
class BeamSparks;
class Button;
class Camera;
class CameraNoise;
class Collider;
class Director;
class MeshRenderer;
class Rect;
class SplineFollower;
class VirtualCamera;

}  // namespace engine

namespace game {

using namespace engine;

}  // namespace game
