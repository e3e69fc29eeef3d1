/*
 * Keeps a copy of the platform's pointers for one run; the reset between runs makes them null
 * again.
 */
#include "engine/device/platform.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

PerRun<Platform> currentPlatform;

}  // namespace

const Platform& ThisPlatform() { return *currentPlatform; }

void detail::SetPlatform(const Platform& platform) { currentPlatform = platform; }

}  // namespace engine
